// An animated GIF written a frame at a time, so that a long recording never
// holds more than the frame before. Each frame stores only the box that changed
// since the one before, and in it the pixels that stayed the same are
// transparent, so the picture around a moving sprite costs nothing and does
// not shimmer; the changed pixels get a palette of their own from
// libimagequant. The file takes its name only when it is finished whole.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

#include "platform/output_file.h"

struct GifFileType;

namespace ziglet {

// The box of the pixels that differ between two images of one size; empty
// when none do.
QRect ChangedBox(const QImage& before, const QImage& after);

class GifFile {
public:
    // A file for frames of `width` × `height` that play in a loop.
    GifFile(const QByteArray& path, int width, int height);
    ~GifFile();
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    // The next frame (of the file's size), shown for `centiseconds` (1 to
    // 65535). False once any write has failed (a full disk): nothing is
    // written after that, and the file never takes the name.
    bool Write(const QImage& frame, int centiseconds);
    // Ends the file and gives it the name. False when anything failed.
    bool Commit();
    bool failed() const { return failed_; }
    // The bytes written so far.
    qint64 size() const { return file_.size(); }

private:
    static int Put(GifFileType* gif, const unsigned char* bytes, int size);
    bool WriteBox(const QImage& frame, const QRect& box, int centiseconds);

    OutputFile file_;
    GifFileType* gif_ = nullptr;
    QImage previous_;  // the frame before, as the source gave it (RGB32)
    int width_, height_;
    bool failed_ = false;
};

}  // namespace ziglet
