#include "platform/file_identity.h"

#include <sys/stat.h>

#include <QFile>

namespace ziglet {

std::optional<FileIdentity> IdentityOf(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(status.st_dev),
                        static_cast<unsigned long long>(status.st_ino)};
}

}  // namespace ziglet
