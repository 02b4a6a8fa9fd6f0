// Small picture files built to cost far more than their size: the inputs
// that image decoding must refuse or bound.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace ziglet::crafted {

inline void PutBigEndian16(QByteArray& out, int value) {
    out += char((value >> 8) & 0xFF);
    out += char(value & 0xFF);
}

inline void PutLittleEndian(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

// A grey progressive JPEG of `scans` scans that hold no data: each one makes
// the decoder walk every block of the picture.
inline QByteArray ManyScanJpeg(int width, int height, int scans) {
    QByteArray out("\xFF\xD8", 2);
    out += QByteArray("\xFF\xDB\x00\x43\x00", 5) + QByteArray(64, '\x01');  // all quantisers 1
    out += QByteArray("\xFF\xC2\x00\x0B\x08", 5);                           // progressive frame
    PutBigEndian16(out, height);
    PutBigEndian16(out, width);
    out += QByteArray("\x01\x01\x11\x00", 4);  // one component, no subsampling
    // A DC table whose one code, a single 0 bit, means "no change".
    out += QByteArray("\xFF\xC4\x00\x14\x00", 5);
    out += QByteArray("\x01", 1) + QByteArray(15, '\0') + QByteArray(1, '\0');
    for (int i = 0; i < scans; ++i)
        out += QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00", 10);
    out += QByteArray("\xFF\xD9", 2);
    return out;
}

// A GIF of `width` by `height` pixels whose pixels are not there at all: the
// whole picture in a few dozen bytes.
inline QByteArray EmptyGif(int width, int height) {
    QByteArray out("GIF89a");
    PutLittleEndian(out, quint32(width), 2);
    PutLittleEndian(out, quint32(height), 2);
    out += QByteArray("\x80\x00\x00", 3);  // two colours follow
    out += QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6);
    out += QByteArray("\x2C\x00\x00\x00\x00", 5);  // the image, at the corner
    PutLittleEndian(out, quint32(width), 2);
    PutLittleEndian(out, quint32(height), 2);
    out += QByteArray("\x00\x02\x02\x4C\x01\x00\x3B", 7);  // clear, end; the end of the file
    return out;
}

// A BMP header that claims a picture of `width` by `height` run-length coded
// pixels, followed by one code that ends the picture.
inline QByteArray HugeBmp(int width, int height) {
    QByteArray out("BM");
    const quint32 palette = 256 * 4, offset = 14 + 40 + palette;
    PutLittleEndian(out, offset + 2, 4);
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, offset, 4);
    PutLittleEndian(out, 40, 4);
    PutLittleEndian(out, quint32(width), 4);
    PutLittleEndian(out, quint32(height), 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 8, 2);
    PutLittleEndian(out, 1, 4);  // RLE8
    PutLittleEndian(out, 2, 4);
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 2835, 4);
    PutLittleEndian(out, 256, 4);
    PutLittleEndian(out, 0, 4);
    out += QByteArray(int(palette), '\0');
    out += QByteArray("\0\1", 2);
    return out;
}

}  // namespace ziglet::crafted
