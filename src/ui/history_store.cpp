/*
 * Keeps each version of a program as one file in that program's history folder, named by the
 * version's UTC time to the millisecond. Encode and Read are the two halves of one format: a
 * QDataStream of a marker, the time, the kind, the changed-line count, the text's byte length, the
 * compressed UTF-8 text and a PNG that may be empty. Versions lists the folder in name order,
 * which is time order, and Newest and Thin both start from that list. Write picks a free name and
 * replaces the file whole.
 */
#include "ui/history_store.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace ziglet {

namespace {

constexpr quint32 Magic = 0x5A475631;  // "ZGV1"
const QString Suffix = QStringLiteral(".версия");
const QString NameTime = QStringLiteral("yyyyMMdd-HHmmss-zzz");

// Converted to UTC so that Versions can read the name back as UTC; the zero-padded fields, largest
// first, make name order match time order.
QString FileNameOf(const QDateTime& time) {
    return time.toUTC().toString(NameTime) + Suffix;
}

QByteArray Encode(const HistoryVersion& version) {
    QByteArray png;
    if (!version.picture.isNull()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        version.picture.save(&buffer, "PNG");
    }
    const QByteArray text = version.text.toUtf8();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    // The order and types of these fields are the file format, and Read takes them back in exactly
    // this order. The uncompressed length is stored so that Read can check that qUncompress
    // returned the whole text.
    out << Magic << qint64(version.time.toMSecsSinceEpoch()) << quint8(version.kind)
        << qint32(version.changedLines) << qint32(text.size()) << qCompress(text) << png;
    return bytes;
}

}  // namespace

QString ProgramHistoryFolder(const QString& programFolder, const QString& programFile) {
    QString key = UnnamedProgramKey;
    if (!programFile.isEmpty()) {
        // The same file by any path (a link, "..") has one history.
        const QString canonical = QFileInfo(programFile).canonicalFilePath();
        // canonicalFilePath is empty for a file that does not exist yet, so the path as given is
        // hashed instead. Only the first 16 hex digits of the SHA-1 name the folder.
        const QByteArray path = (canonical.isEmpty() ? programFile : canonical).toUtf8();
        key = QString::fromLatin1(
            QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16));
    }
    return programFolder + u'/' + HistoryFolderName + u'/' + key;
}

QString HistoryFaultMessage(HistoryFault fault) {
    const QString reason = fault == HistoryFault::DiskFull
                               ? QStringLiteral("на диске нет места.")
                               : QStringLiteral("в папку История нельзя записать.");
    return QStringLiteral("Не получается сохранить историю: ") + reason +
           QStringLiteral("\r\nПрограмма сохраняется и запускается, как обычно.");
}

QList<StoredVersion> HistoryStore::Versions() const {
    QList<StoredVersion> versions;
    const QFileInfoList files =
        QDir(folder_).entryInfoList({u'*' + Suffix}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        // fromString reads the fields as local time, and setTimeSpec relabels the same fields as
        // UTC, which undoes the toUTC in FileNameOf. A name that does not parse is skipped.
        QDateTime time = QDateTime::fromString(file.fileName().chopped(Suffix.size()), NameTime);
        if (!time.isValid()) continue;
        time.setTimeSpec(Qt::UTC);
        versions << StoredVersion{file.filePath(), time, file.size()};
    }
    // The names sort by time.
    return versions;
}

std::optional<HistoryVersion> HistoryStore::Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    qint64 msecs = 0;
    quint8 kind = 0;
    qint32 changed = 0, textSize = 0;
    QByteArray compressed, png;
    in >> magic >> msecs >> kind >> changed >> textSize >> compressed >> png;
    // A stream error, a wrong marker, trailing bytes or a kind outside the three VersionKind
    // values each mean the file is not a whole version.
    if (in.status() != QDataStream::Ok || magic != Magic || !in.atEnd() || kind > 2)
        return std::nullopt;
    const QByteArray text = qUncompress(compressed);
    // A damaged compressed block does not decompress to the stored length, so it is rejected here.
    if (text.size() != textSize) return std::nullopt;
    HistoryVersion version;
    version.time = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    version.kind = VersionKind(kind);
    version.changedLines = changed;
    version.text = QString::fromUtf8(text);
    if (!png.isEmpty()) version.picture.loadFromData(png, "PNG");
    return version;
}

std::optional<HistoryVersion> HistoryStore::Newest() const {
    const QList<StoredVersion> versions = Versions();
    // Walks back from the newest file, so a newest file that does not read whole gives way to the
    // one before it.
    for (auto v = versions.crbegin(); v != versions.crend(); ++v)
        if (std::optional<HistoryVersion> version = Read(v->path)) return version;
    return std::nullopt;
}

HistoryFault HistoryStore::Write(const HistoryVersion& version, QString* path) {
    if (!QDir().mkpath(folder_)) return HistoryFault::NotWritable;
    HistoryVersion stored = version;
    // The shifted time goes into `stored`, so the time inside the file matches its name: if
    // 12:00:00.500 is taken, the version is written as 12:00:00.501. A path that is already given
    // is overwritten as it is.
    if (path->isEmpty()) {
        // Two versions in one millisecond: the later a millisecond on.
        while (QFileInfo::exists(QDir(folder_).filePath(FileNameOf(stored.time))))
            stored.time = stored.time.addMSecs(1);
        *path = QDir(folder_).filePath(FileNameOf(stored.time));
    }
    const QByteArray bytes = Encode(stored);
    QSaveFile file(*path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return HistoryFault::None;
    file.cancelWriting();
    // Qt reports a full disk as a failed write or flush alike; the free space tells.
    const bool full = file.error() == QFileDevice::ResourceError ||
                      QStorageInfo(folder_).bytesAvailable() < bytes.size();
    return full ? HistoryFault::DiskFull : HistoryFault::NotWritable;
}

void HistoryStore::Thin(const QDateTime& now, const HistoryLimits& limits) {
    const QList<StoredVersion> versions = Versions();
    QList<VersionSize> sizes;
    // `sizes` is built in the same order as `versions`, so the indexes VersionsToThin returns pick
    // the matching paths.
    for (const StoredVersion& v : versions) sizes << VersionSize{v.time.toLocalTime(), v.bytes};
    for (int i : VersionsToThin(sizes, now.toLocalTime(), limits)) QFile::remove(versions[i].path);
}

}  // namespace ziglet
