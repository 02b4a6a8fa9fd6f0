// Which file a name stands for, as the system tells files apart: two names
// with the same identity are one file (a hard link, a symbolic link's target).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace ziglet {

struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file at the path, symbolic links followed; none when
// there is no such file.
std::optional<FileIdentity> IdentityOf(const QString& path);

// The same for a path as the system's bytes, which need not be UTF-8.
std::optional<FileIdentity> IdentityOfNative(const QByteArray& nativePath);

}  // namespace ziglet
