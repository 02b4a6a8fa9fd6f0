#include "platform/runtime_folder.h"

#include <unistd.h>

#include <QFileInfo>

namespace ziglet {

namespace {

bool UsableRuntimeFolder(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    // The "User" bits repeat the owner's for the owner; only the rest count.
    const QFile::Permissions mode =
        info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    return info.isDir() && info.ownerId() == ::geteuid() &&
           mode == (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

std::unique_ptr<QTemporaryDir> EnsurePrivateRuntimeFolder() {
    if (UsableRuntimeFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"))) return nullptr;
    // QTemporaryDir makes a new folder of a random name with mode 0700, never
    // reusing one that exists.
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

}  // namespace ziglet
