#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace ziglet {

namespace {

bool IsKind(const QFileInfo& info, EntryKind kind) {
    return kind == EntryKind::File ? info.isFile() : info.isDir();
}

bool TooLarge(QSize size) {
    return qint64(size.width()) * size.height() > MaxImagePixels;
}

// Everything after the last "/" (the whole text when there is none) and what comes before it.
void SplitLast(const QString& path, QString& head, QString& tail) {
    const qsizetype slash = path.lastIndexOf(u'/');
    head = slash < 0 ? QString() : path.left(slash);
    tail = path.mid(slash + 1);
}

}  // namespace

QString FindEntry(const QString& folder, const QString& name, EntryKind kind) {
    if (name.isEmpty() || name.contains(u'/')) return QString();
    const QString exact = folder + u'/' + name;
    if (IsKind(QFileInfo(exact), kind)) return exact;
    const QDir::Filters filters =
        QDir::Hidden | QDir::NoDotAndDotDot | (kind == EntryKind::File ? QDir::Files : QDir::Dirs);
    // Names copied from some systems keep letters such as "й" in two code points.
    const QString wanted = name.normalized(QString::NormalizationForm_C);
    const QStringList entries = QDir(folder).entryList(filters, QDir::Name);
    for (const QString& entry : entries)
        if (entry.normalized(QString::NormalizationForm_C).compare(wanted, Qt::CaseInsensitive) == 0)
            return folder + u'/' + entry;
    return QString();
}

bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QStringLiteral(".."));
}

QString ResourcePath(const QString& programFolder, const QString& folder, const QString& name) {
    return programFolder + u'/' + folder + u'/' + name;
}

QString FindResourceFile(const QString& programFolder, const QString& folder, const QString& name) {
    if (!IsPlainFileName(name)) return QString();
    const QString found = FindEntry(programFolder, folder, EntryKind::Folder);
    return found.isEmpty() ? QString() : FindEntry(found, name, EntryKind::File);
}

QString FindResourcePath(const QString& resourcePath) {
    QString rest, name, programFolder, folder;
    SplitLast(resourcePath, rest, name);
    SplitLast(rest, programFolder, folder);
    if (rest.isEmpty() || folder.isEmpty()) return QString();
    return FindResourceFile(programFolder, folder, name);
}

QImage ReadImageFile(const QString& path) {
    if (path.isEmpty()) return QImage();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "gif" && format != "jpeg" && format != "jpg") return QImage();
    if (reader.size().isValid() && TooLarge(reader.size())) return QImage();
    const QImage image = reader.read();
    if (image.isNull() || TooLarge(image.size())) return QImage();
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
    return opaque;
}

QImage ReadResourceImage(const QString& programFolder, const QString& folder, const QString& name) {
    return ReadImageFile(FindResourceFile(programFolder, folder, name));
}

}  // namespace ziglet
