// Picture files (bmp, gif, jpg) decoded from their bytes at a bounded cost:
// a file too large, a picture too large, or a JPEG of more scans than any
// camera or editor writes is refused before it is decoded.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace ziglet {

// Images far larger than any screen are refused rather than decoded: at most
// this many pixels a side, whatever the other side is.
constexpr int MaxImageSide = 4096;
constexpr qint64 MaxImagePixels = qint64(MaxImageSide) * MaxImageSide;
// The decoded bytes of the largest image: 32 bits a pixel.
constexpr qint64 MaxImageBytes = MaxImagePixels * 4;
// Decoding costs time in proportion to the bytes, more for each byte of a
// compressed format: each limit keeps a decode well under a second. A 24-bit
// bmp of the largest image fits; a photo of that size is a few megabytes.
constexpr qint64 ImageFileLimit = 64LL << 20;
constexpr qint64 GifFileLimit = 32LL << 20;
constexpr qint64 JpegFileLimit = 8LL << 20;
// Progressive files have about ten scans; each scan costs a walk over the
// whole picture, and thousands of empty ones take seconds.
constexpr int MaxJpegScans = 16;

enum class ImageLoad {
    Ok,
    Unusable,    // missing, not a regular file, not a picture, broken or too large
    OverBudget,  // a usable picture that would take more memory than is left
};

// Whether a picture of this size may be decoded: neither side over MaxImageSide.
bool WithinImageLimits(QSize size);

// The scans (start-of-scan markers) of a JPEG file's bytes, counted by walking
// its segments; stops at the end of the image or of the bytes.
int JpegScanCount(const QByteArray& bytes);

// Decodes a bmp, gif or jpg (recognised by its content) into a 32-bit image
// without alpha; transparent pixels become black, the colour that sprites
// leave out. `allowance` bounds the bytes of the decoded image: a picture that
// needs more is OverBudget and is not decoded.
ImageLoad DecodeImage(const QByteArray& bytes, qint64 allowance, QImage& image);

// The image as 32-bit pixels without alpha, its transparent pixels black.
QImage OpaqueOnBlack(const QImage& image);

// The image of a regular file of at most ImageFileLimit bytes; a null image
// when the file is missing, not a regular file, or cannot or should not be decoded.
QImage ReadImageFile(const QString& path);

}  // namespace ziglet
