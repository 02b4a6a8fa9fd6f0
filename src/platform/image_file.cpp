#include "platform/image_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cstring>

#include "platform/regular_file.h"

namespace ziglet {

namespace {

qint64 DecodedBytes(QSize size) {
    return qint64(size.width()) * size.height() * 4;
}

}  // namespace

bool WithinImageLimits(QSize size) {
    return size.width() <= MaxImageSide && size.height() <= MaxImageSide;
}

int JpegScanCount(const QByteArray& bytes) {
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    int scans = 0;
    qsizetype at = 2;  // after the start of the image
    // Every FF that is not a stuffed byte, a restart or a fill byte starts a
    // marker, in a scan's coded data as between segments; the decoder reads
    // the file the same way.
    while (at < size) {
        const void* ff = std::memchr(data + at, 0xFF, size_t(size - at));
        if (!ff) break;
        at = static_cast<const uchar*>(ff) - data + 1;
        while (at < size && data[at] == 0xFF) ++at;  // fill bytes
        if (at >= size) break;
        const uchar marker = data[at++];
        if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
        if (marker == 0xD9) break;  // the end of the image
        if (marker == 0xD8) continue;
        if (at + 2 > size) break;
        const qsizetype length = (qsizetype(data[at]) << 8) | data[at + 1];
        if (length < 2) break;
        if (marker == 0xDA) ++scans;
        at += length;
    }
    return scans;
}

ImageLoad DecodeImage(const QByteArray& bytes, qint64 allowance, QImage& image) {
    image = QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return ImageLoad::Unusable;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Megabytes a decoder may allocate for the image: the largest one, a little over.
    reader.setAllocationLimit(int(MaxImageBytes >> 20) + 1);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "gif" && format != "jpeg" && format != "jpg")
        return ImageLoad::Unusable;
    const bool jpeg = format == "jpeg" || format == "jpg";
    if (bytes.size() > (jpeg ? JpegFileLimit : format == "gif" ? GifFileLimit : ImageFileLimit))
        return ImageLoad::Unusable;
    if (jpeg && JpegScanCount(bytes) > MaxJpegScans) return ImageLoad::Unusable;
    const QSize claimed = reader.size();
    if (claimed.isValid()) {
        if (!WithinImageLimits(claimed)) return ImageLoad::Unusable;
        if (DecodedBytes(claimed) > allowance) return ImageLoad::OverBudget;
    }
    const QImage decoded = reader.read();
    if (decoded.isNull() || !WithinImageLimits(decoded.size())) return ImageLoad::Unusable;
    if (DecodedBytes(decoded.size()) > allowance) return ImageLoad::OverBudget;
    image = OpaqueOnBlack(decoded);
    return image.isNull() ? ImageLoad::Unusable : ImageLoad::Ok;
}

QImage OpaqueOnBlack(const QImage& image) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

QImage ReadImageFile(const QString& path) {
    QByteArray bytes;
    QImage image;
    if (ReadRegularFile(path, ImageFileLimit, bytes) == FileRead::Ok)
        DecodeImage(bytes, MaxImageBytes, image);
    return image;
}

}  // namespace ziglet
