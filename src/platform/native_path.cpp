/*
 * Turns a path's system bytes into names Qt can open, and writes files at such paths. QtPath keeps
 * the decoded text when it encodes back to the same bytes. Otherwise it names an O_PATH descriptor
 * through /proc, open until the object dies or Keep leaves it to the process.
 */
#include "platform/native_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QList>
#include <QStringList>
#include <cerrno>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/output_file.h"

namespace ziglet {

namespace {

// Every byte written, however many calls it takes.
bool WriteAll(int descriptor, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        // A write cut short by a signal is retried; a zero or failed write ends the loop.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done == bytes.size();
}

}  // namespace

QtPath::QtPath(const QByteArray& nativePath) {
    const QString decoded = QFile::decodeName(nativePath);
    // Only text that encodes back to exactly these bytes names the same file.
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
    // A child's /proc/self is its own, so the name goes through this process's id instead.
    return QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(descriptor_);
}

QString QtPath::Keep() {
    // With the descriptor forgotten, the destructor leaves it open and the /proc name keeps
    // working.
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
    // Empty names survive the split, so "/a/b" gives "", "a", "b" and the join puts the leading
    // slash back.
    for (const QByteArray& name : nativePath.split('/')) {
        const QString decoded = QFile::decodeName(name);
        names << (QFile::encodeName(decoded) == name ? decoded : DecodeCp1251(name));
    }
    return names.join(u'/');
}

bool ReplaceFileAt(const QByteArray& nativePath, const QByteArray& bytes) {
    // Saved through a link, the file it leads to is replaced and the link stays.
    QByteArray target = nativePath;
    // If realpath fails, as for a name not there yet, the path is used as given.
    if (char* resolved = ::realpath(nativePath.constData(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    OutputFile file(target);
    return file.Write(bytes) && file.Commit();
}

bool WriteFileAt(const QByteArray& nativePath, const QByteArray& bytes) {
    const int descriptor =
        ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, bytes);
    // close is always called first, and its failure counts as a failed write.
    return ::close(descriptor) == 0 && written;
}

}  // namespace ziglet
