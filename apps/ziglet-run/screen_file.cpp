/*
 * Encodes the image with ScreenPng and commits it through OutputFile only when both encoding and
 * writing succeed.
 */
#include "screen_file.h"

#include "platform/output_file.h"
#include "png_file.h"

namespace ziglet {

bool WritePngFile(const QImage& image, const QByteArray& path) {
    const QByteArray bytes = ScreenPng(image);
    OutputFile file(path);
    return !bytes.isEmpty() && file.Write(bytes) && file.Commit();
}

}  // namespace ziglet
