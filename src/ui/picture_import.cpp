/*
 * Copies a picture file into a program's folder. A file that DecodeImage accepts keeps its bytes
 * and gets its format's extension. Anything else that Qt reads within the size limits is flattened
 * onto black and saved as a bmp. The copy takes a name not yet used in the folder and is written
 * whole or not at all.
 */
#include "ui/picture_import.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include "platform/files.h"
#include "platform/image_file.h"
#include "platform/regular_file.h"

namespace ziglet {

namespace {

// The extension the language reads for a format it decodes; empty for others.
QString NativeExtension(const QByteArray& format) {
    if (format == "bmp") return QStringLiteral("bmp");
    if (format == "gif") return QStringLiteral("gif");
    if (format == "jpeg" || format == "jpg") return QStringLiteral("jpg");
    return QString();
}

// Any format Qt reads, within the bounds the language's own pictures keep,
// flattened onto black; the bytes of a bmp of it, empty when it is not a picture.
QByteArray ConvertedToBmp(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    // The limit is in megabytes: the shift gives whole megabytes and the +1 rounds up, so an image
    // right at MaxImageBytes still loads.
    reader.setAllocationLimit(int(MaxImageBytes >> 20) + 1);
    const QSize claimed = reader.size();
    // The size from the header is checked before decoding, so a picture that is too large is
    // refused before any memory is allocated for it.
    if (!claimed.isValid() || !WithinImageLimits(claimed)) return {};
    const QImage decoded = reader.read();
    if (decoded.isNull()) return {};
    const QImage flat = OpaqueOnBlack(decoded);
    QByteArray out;
    QBuffer sink(&out);
    if (!sink.open(QIODevice::WriteOnly) || !flat.save(&sink, "BMP")) return {};
    return out;
}

}  // namespace

QString FreeName(const QString& folder, const QString& stem, const QString& extension) {
    QString name = stem + u'.' + extension;
    const auto taken = [&folder](const QString& n) {
        return QFileInfo::exists(QDir(folder).filePath(n)) ||
               !FindEntry(folder, n, EntryKind::File).isEmpty() ||
               !FindEntry(folder, n, EntryKind::Folder).isEmpty();
    };
    // Suffixes start at 2: with pic.bmp and pic2.bmp taken, the name given is pic3.bmp.
    for (int n = 2; taken(name); ++n) name = stem + QString::number(n) + u'.' + extension;
    return name;
}

PictureImport ImportPicture(const QString& source, const QString& folder, QString& savedName) {
    QByteArray bytes;
    if (ReadRegularFile(source, ImageFileLimit, bytes) != FileRead::Ok)
        return PictureImport::NotAPicture;
    QImage checked;
    QString extension = QStringLiteral("bmp");
    if (DecodeImage(bytes, MaxImageBytes, checked) == ImageLoad::Ok) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        extension = NativeExtension(QImageReader::imageFormat(&buffer));
    } else {
        bytes = ConvertedToBmp(bytes);
        if (bytes.isEmpty()) return PictureImport::NotAPicture;
    }
    QString stem = QFileInfo(source).completeBaseName();
    // A source named only by an extension, such as ".bmp", has an empty base name, so a fixed stem
    // is used.
    if (stem.isEmpty()) stem = QStringLiteral("картинка");
    savedName = FreeName(folder, stem, extension);
    QSaveFile file(QDir(folder).filePath(savedName));
    // A failed or short write throws away the temporary file and leaves the target untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return PictureImport::NotWritten;
    }
    return file.commit() ? PictureImport::Copied : PictureImport::NotWritten;
}

}  // namespace ziglet
