/*
 * Reads a path's device and inode with stat; the QString form first encodes the name into the
 * system's bytes.
 */
#include "platform/file_identity.h"

#include <sys/stat.h>

#include <QFile>

namespace ziglet {

std::optional<FileIdentity> IdentityOf(const QString& path) {
    return IdentityOfNative(QFile::encodeName(path));
}

std::optional<FileIdentity> IdentityOfNative(const QByteArray& nativePath) {
    struct stat status {};
    // An empty path or any stat failure yields no identity.
    if (nativePath.isEmpty() || ::stat(nativePath.constData(), &status) != 0) return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(status.st_dev),
                        static_cast<unsigned long long>(status.st_ino)};
}

}  // namespace ziglet
