// Files opened by a name that a program or a folder gives. Only a regular file
// (after following links) is read, and it is opened so that a FIFO, a device
// or a link to one can never block: such a name counts as no file at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <compare>

namespace ziglet {

enum class FileRead { Ok, Missing, NotRegular, TooLarge, Unreadable };

// Tells one file's contents from another's: the same file changed on disk
// gets another version.
struct FileVersion {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;  // nanoseconds
    auto operator<=>(const FileVersion&) const = default;
};

// True when `path` names a regular file, links followed. Nothing is opened.
bool IsRegularFile(const QString& path);

class RegularFile {
public:
    // Opens without blocking and checks the opened file itself, so that a
    // name switched to a FIFO after a check is refused too.
    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Ok, Missing, NotRegular or Unreadable.
    FileRead status() const { return status_; }
    const FileVersion& version() const { return version_; }

    // The whole file when it has at most `limit` bytes, else TooLarge.
    FileRead ReadAll(qint64 limit, QByteArray& bytes);

private:
    int descriptor_ = -1;
    FileRead status_ = FileRead::Missing;
    FileVersion version_;
};

// RegularFile(path).ReadAll(limit, bytes), or why it could not be read.
FileRead ReadRegularFile(const QString& path, qint64 limit, QByteArray& bytes);

}  // namespace ziglet
