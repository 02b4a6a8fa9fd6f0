#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/native_path.h"

namespace ziglet {

namespace {

OutputRefusal FolderRefusal(const QByteArray& folder) {
    struct stat status {};
    if (::stat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return OutputRefusal::NoFolder;
    // Writing a name in a folder takes both: adding the entry and reaching it.
    if (::access(folder.constData(), W_OK | X_OK) != 0) return OutputRefusal::FolderReadOnly;
    return OutputRefusal::None;
}

QByteArray Resolved(const QByteArray& path) {
    char* real = ::realpath(path.constData(), nullptr);
    if (!real) return path;
    QByteArray resolved(real);
    std::free(real);
    return resolved;
}

}  // namespace

OutputTarget CheckOutputTarget(const QByteArray& path, std::span<const FileIdentity> inputs) {
    OutputTarget target{OutputRefusal::None, path};
    struct stat name {
    }, file{};
    if (path.isEmpty()) {
        target.refusal = OutputRefusal::NotRegular;
        return target;
    }
    if (::lstat(path.constData(), &name) == 0) {
        if (::stat(path.constData(), &file) != 0 || !S_ISREG(file.st_mode)) {
            target.refusal = OutputRefusal::NotRegular;
            return target;
        }
        const FileIdentity identity{static_cast<unsigned long long>(file.st_dev),
                                    static_cast<unsigned long long>(file.st_ino)};
        if (std::find(inputs.begin(), inputs.end(), identity) != inputs.end()) {
            target.refusal = OutputRefusal::IsInput;
            return target;
        }
        // A file its owner made read-only keeps its bytes, as when it was written in place.
        if (::access(path.constData(), W_OK) != 0) {
            target.refusal = OutputRefusal::FileReadOnly;
            return target;
        }
        if (S_ISLNK(name.st_mode)) target.path = Resolved(path);
    } else if (errno != ENOENT) {
        target.refusal = errno == EACCES ? OutputRefusal::FolderReadOnly : OutputRefusal::NoFolder;
        return target;
    }
    target.refusal = FolderRefusal(ParentOf(target.path));
    return target;
}

OutputFile::OutputFile(const QByteArray& path) : target_(path) {
    // A name no file has yet, so that nobody else's file is ever opened.
    for (int attempt = 0; attempt < 16 && descriptor_ < 0; ++attempt) {
        temporary_ =
            path + '.' +
            QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0');
        descriptor_ = ::open(temporary_.constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (descriptor_ < 0 && errno != EEXIST) break;  // not a clash of names: the folder refuses
    }
    if (descriptor_ < 0) temporary_.clear();
}

OutputFile::~OutputFile() {
    Discard();
}

bool OutputFile::Write(QByteArrayView bytes) {
    if (WriteAt(size_, bytes)) size_ += bytes.size();
    return !failed_;
}

bool OutputFile::WriteAt(qint64 offset, QByteArrayView bytes) {
    if (descriptor_ < 0) failed_ = true;
    qsizetype done = 0;
    while (!failed_ && done < bytes.size()) {
        const ssize_t n = ::pwrite(descriptor_, bytes.data() + done, size_t(bytes.size() - done),
                                   off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) failed_ = true;
        done += std::max<ssize_t>(n, 0);
    }
    return !failed_;
}

bool OutputFile::Commit() {
    if (descriptor_ < 0 || failed_) {
        Discard();
        return false;
    }
    // The old file's permissions go on; a new one has the default.
    struct stat old {};
    if (::stat(target_.constData(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(descriptor_, old.st_mode & 07777) != 0)
        failed_ = true;
    // A full disk may show only here.
    if (::close(descriptor_) != 0) failed_ = true;
    descriptor_ = -1;
    // rename() replaces the name itself, whatever it is by now, never a link's target.
    if (failed_ || std::rename(temporary_.constData(), target_.constData()) != 0) {
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void OutputFile::Discard() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
    temporary_.clear();
    failed_ = true;
}

}  // namespace ziglet
