/*
 * Reads whole regular files without ever blocking on a FIFO or device. RegularFile checks the name
 * with stat, opens it nonblocking, checks the opened descriptor again with fstat and records its
 * version. ReadAll then reads from that descriptor up to a limit. ReadRegularFile ties both into
 * one call, and the descriptor closes with the object.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>

namespace ziglet {

namespace {

FileRead OpenFailure(int error) {
    // A name or folder that is not there counts as missing; any other error, such as a denied
    // permission, counts as unreadable.
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG ? FileRead::Missing
                                                                        : FileRead::Unreadable;
}

}  // namespace

bool IsRegularFile(const QString& path) {
    struct stat info {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &info) == 0 &&
           S_ISREG(info.st_mode);
}

RegularFile::RegularFile(const QString& path) {
    // status_ starts as Missing, so an empty path reports Missing.
    if (path.isEmpty()) return;
    const QByteArray name = QFile::encodeName(path);
    // A look before the open: a device is never opened at all (opening some has effects).
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        status_ = OpenFailure(errno);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        status_ = FileRead::NotRegular;
        return;
    }
    do {
        descriptor_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (descriptor_ < 0 && errno == EINTR);
    if (descriptor_ < 0) {
        status_ = OpenFailure(errno);
        return;
    }
    // The real check: the file that was opened, whatever the name points to now.
    if (::fstat(descriptor_, &info) != 0) {
        status_ = FileRead::Unreadable;
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        status_ = FileRead::NotRegular;
        return;
    }
    version_ = {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    status_ = FileRead::Ok;
}

RegularFile::~RegularFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

FileRead RegularFile::ReadAll(qint64 limit, QByteArray& bytes) {
    if (status_ != FileRead::Ok) return status_;
    if (version_.size > limit) return FileRead::TooLarge;
    // The size may have changed since the look: read to the end, one byte past the limit at most.
    QByteArray read(qsizetype(version_.size) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    for (;;) {
        // The byte past the known size lets an unchanged file end with read returning 0 and no
        // growth. A file that grew fills the buffer, which grows toward limit + 1: with size 100
        // and limit 65000, 101 bytes, then 4298.
        if (have == read.size()) {
            // A full buffer of limit + 1 bytes means the file is past the limit.
            if (have > limit) return FileRead::TooLarge;
            read.resize(qsizetype(std::min<qint64>(limit + 1, 2 * have + 4096)));
        }
        const ssize_t n = ::read(descriptor_, read.data() + have, size_t(read.size() - have));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileRead::Unreadable;
        if (n == 0) break;
        have += n;
    }
    if (have > limit) return FileRead::TooLarge;
    read.truncate(have);
    bytes = std::move(read);
    return FileRead::Ok;
}

FileRead ReadRegularFile(const QString& path, qint64 limit, QByteArray& bytes) {
    RegularFile file(path);
    return file.ReadAll(limit, bytes);
}

}  // namespace ziglet
