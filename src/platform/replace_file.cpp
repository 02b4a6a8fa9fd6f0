/*
 * Replaces the file at a Qt path only when lstat finds a regular file or nothing there. It then
 * writes through OutputFile, so the old contents survive a failure.
 */
#include "platform/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/output_file.h"

namespace ziglet {

ReplaceResult ReplaceRegularFile(const QString& path, const QByteArray& bytes,
                                 const std::optional<FileIdentity>& spared) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    const bool exists = ::lstat(native.constData(), &status) == 0;
    if (!exists && errno != ENOENT) return ReplaceResult::Failed;
    // lstat does not follow links, so a symbolic link is left alone here.
    if (exists && !S_ISREG(status.st_mode)) return ReplaceResult::LeftAlone;
    // A file its owner made read-only keeps its bytes, as when it was written in place.
    if (exists && ::access(native.constData(), W_OK) != 0) return ReplaceResult::Failed;
    // An empty spared never equals an identity, so then nothing is spared.
    if (exists && spared == FileIdentity{static_cast<unsigned long long>(status.st_dev),
                                         static_cast<unsigned long long>(status.st_ino)})
        return ReplaceResult::LeftAlone;

    OutputFile file(native);
    if (file.isOpen() && file.Write(bytes) && file.Commit()) return ReplaceResult::Replaced;
    return ReplaceResult::Failed;
}

}  // namespace ziglet
