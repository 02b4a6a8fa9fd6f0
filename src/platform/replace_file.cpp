#include "platform/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>

namespace ziglet {

namespace {

// A new file beside `path`, created only if no file has its name.
bool CreateBeside(const QString& path, QFile& file) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        file.setFileName(path + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8,
                                                          16, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
        if (!QFile::exists(file.fileName()))
            return false;  // not a clash of names: the folder refuses
    }
    return false;
}

}  // namespace

ReplaceResult ReplaceRegularFile(const QString& path, const QByteArray& bytes,
                                 const std::optional<FileIdentity>& spared) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    const bool exists = ::lstat(native.constData(), &status) == 0;
    if (!exists && errno != ENOENT) return ReplaceResult::Failed;
    if (exists && !S_ISREG(status.st_mode)) return ReplaceResult::LeftAlone;
    // A file its owner made read-only keeps its bytes, as when it was written in place.
    if (exists && ::access(native.constData(), W_OK) != 0) return ReplaceResult::Failed;
    if (exists && spared == FileIdentity{static_cast<unsigned long long>(status.st_dev),
                                         static_cast<unsigned long long>(status.st_ino)})
        return ReplaceResult::LeftAlone;

    QFile file;
    if (!CreateBeside(path, file)) return ReplaceResult::Failed;
    bool written = file.write(bytes) == bytes.size() && file.flush();
    // The old file's permissions go on; a new one has the default.
    if (written && exists) written = ::fchmod(file.handle(), status.st_mode & 07777) == 0;
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    // rename() replaces the name itself, whatever it is by now, never a link's target.
    if (written &&
        std::rename(QFile::encodeName(file.fileName()).constData(), native.constData()) == 0)
        return ReplaceResult::Replaced;
    file.remove();
    return ReplaceResult::Failed;
}

}  // namespace ziglet
