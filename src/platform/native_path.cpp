#include "platform/native_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QList>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/codepage.h"

namespace ziglet {

namespace {

// Every byte written, however many calls it takes.
bool WriteAll(int descriptor, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done == bytes.size();
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

QtPath::QtPath(const QByteArray& nativePath) {
    const QString decoded = QFile::decodeName(nativePath);
    if (QFile::encodeName(decoded) == nativePath) {
        path_ = decoded;
        return;
    }
    descriptor_ = ::open(nativePath.constData(), O_PATH | O_CLOEXEC);
    if (descriptor_ >= 0) path_ = QStringLiteral("/proc/self/fd/%1").arg(descriptor_);
}

QtPath::~QtPath() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

QString QtPath::ForChildProcess() const {
    if (descriptor_ < 0) return path_;
    return QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(descriptor_);
}

QString QtPath::Keep() {
    descriptor_ = -1;
    return path_;
}

QString QtPathOf(const QByteArray& nativePath) {
    return QtPath(nativePath).Keep();
}

QByteArray ParentOf(const QByteArray& nativePath) {
    const qsizetype slash = nativePath.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : nativePath.left(slash);
}

QString ReadablePathOf(const QByteArray& nativePath) {
    QStringList names;
    for (const QByteArray& name : nativePath.split('/')) {
        const QString decoded = QFile::decodeName(name);
        names << (QFile::encodeName(decoded) == name ? decoded : DecodeCp1251(name));
    }
    return names.join(u'/');
}

bool ReplaceFileAt(const QByteArray& nativePath, const QByteArray& bytes) {
    QByteArray target = nativePath;
    if (char* resolved = ::realpath(nativePath.constData(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    struct stat status {};
    const bool exists = ::stat(target.constData(), &status) == 0;
    QByteArray temporary = target + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    // The old file's permissions go on; a new one has the usual ones.
    const mode_t mode = exists ? status.st_mode & 07777 : 0666 & ~CurrentUmask();
    bool written = WriteAll(descriptor, bytes) && ::fchmod(descriptor, mode) == 0;
    written = ::close(descriptor) == 0 && written;
    if (written && std::rename(temporary.constData(), target.constData()) == 0) return true;
    ::unlink(temporary.constData());
    return false;
}

bool WriteFileAt(const QByteArray& nativePath, const QByteArray& bytes) {
    const int descriptor =
        ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, bytes);
    return ::close(descriptor) == 0 && written;
}

}  // namespace ziglet
