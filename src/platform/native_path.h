// Paths as the system's bytes, such as a command line's. Qt names files by
// text, and bytes that are not valid UTF-8 do not survive the way there and
// back; such a path is reached through a descriptor instead.
#pragma once

#include <QByteArray>
#include <QString>

namespace ziglet {

// A name by which Qt reaches the file or folder at these bytes for as long as
// this object lives: the decoded text when it encodes back to the same bytes,
// else /proc/self/fd/N of a descriptor that refers to it, closed with the
// object (nothing is read, so a FIFO does not block).
class QtPath {
public:
    explicit QtPath(const QByteArray& nativePath);
    ~QtPath();
    QtPath(const QtPath&) = delete;
    QtPath& operator=(const QtPath&) = delete;

    // Empty when the file cannot be reached.
    const QString& path() const { return path_; }
    // The name for another process of this user started from this one (given
    // on its command line): a descriptor's name points at this process's table.
    QString ForChildProcess() const;
    // The name, its descriptor kept open for the rest of the process.
    QString Keep();

private:
    QString path_;
    int descriptor_ = -1;
};

// QtPath(nativePath).Keep(): for names used until the process ends.
QString QtPathOf(const QByteArray& nativePath);

// The folder that holds the path: everything before its last "/" ("." when
// there is none, "/" for a name at the root).
QByteArray ParentOf(const QByteArray& nativePath);

// The path for people to read: each name as UTF-8 when it is valid UTF-8,
// else as Windows-1251, as older systems wrote names.
QString ReadablePathOf(const QByteArray& nativePath);

// Gives the file at the path these bytes through a new file beside it that
// then takes the name (a link's target is replaced, not the link), so a
// failure leaves the old file whole. False when any of it fails.
bool ReplaceFileAt(const QByteArray& nativePath, const QByteArray& bytes);

// Writes the bytes to the file at the path, created or emptied first. False
// when any of it fails, closing included (a full disk shows there).
bool WriteFileAt(const QByteArray& nativePath, const QByteArray& bytes);

}  // namespace ziglet
