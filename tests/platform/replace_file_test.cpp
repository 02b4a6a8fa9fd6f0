/*
 * Tests ReplaceRegularFile, which puts new bytes under a name only when that name is free or holds
 * a plain file. It can be told the identity of a file that must never be overwritten. The fixture
 * folder holds someone's work.txt and names backup.txt as the target. The result is Replaced,
 * LeftAlone, or Failed, and after LeftAlone or Failed the folder must hold exactly what it held
 * before, old copy intact.
 */
#include "platform/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include "support/test_files.h"

using namespace ziglet;

namespace {

// Converts a path to the bytes the POSIX calls below take.
QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// A failed read yields a marker no expected content equals.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A folder with someone's work in it and the name a backup goes to.
class ReplaceFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        target = dir.filePath(QStringLiteral("backup.txt"));
        work = dir.filePath(QStringLiteral("work.txt"));
        ASSERT_TRUE(WriteFile(work, "someone's work"));
    }
    // Restores write permission on the folder, which one permissions case drops, so the temporary
    // folder can be removed.
    void TearDown() override { ::chmod(Native(dir.path()).constData(), 0700); }

    QStringList Entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    QTemporaryDir dir;
    QString target, work;
};

TEST_F(ReplaceFile, WritesANewFileOrReplacesAPlainOneKeepingItsPermissions) {
    // The first call creates the file, the second replaces it.
    EXPECT_EQ(ReplaceRegularFile(target, "first"), ReplaceResult::Replaced);
    EXPECT_EQ(Contents(target), "first");
    ASSERT_EQ(::chmod(Native(target).constData(), 0640), 0);
    EXPECT_EQ(ReplaceRegularFile(target, "second"), ReplaceResult::Replaced);
    EXPECT_EQ(Contents(target), "second");
    struct stat status {};
    ASSERT_EQ(::stat(Native(target).constData(), &status), 0);
    // Masking with 07777 drops the file-type bits, leaving the permissions set by chmod, which the
    // replacement must carry over.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("backup.txt"), QStringLiteral("work.txt")}));
}

// Whatever stands at the name and is not a plain file is neither opened nor
// written, nor is the file it leads to.
TEST_F(ReplaceFile, LeavesAnythingButAPlainFileAlone) {
    // The link, dangling-link and folder cases must be refused on their own; a hard link to
    // work.txt looks like a plain file, so only the spared identity can protect it.
    const struct {
        const char* what;
        std::function<void()> make;
        bool spareWork;
    } cases[] = {
        {"a link to someone's work", [this] { QFile::link(work, target); }, false},
        {"a link to nothing", [this] { QFile::link(dir.filePath("new.txt"), target); }, false},
        {"a folder", [this] { QDir(dir.path()).mkdir("backup.txt"); }, false},
        {"the spared file under a second name",
         [this] { ::link(Native(work).constData(), Native(target).constData()); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears any new.txt before each case, so that the check below sees only what this case
        // created through the dangling link.
        QDir(dir.path()).remove(QStringLiteral("new.txt"));
        c.make();
        const QFileInfo before(target);
        // A dangling link does not exist for QFileInfo::exists, so isSymLink is accepted as well.
        ASSERT_TRUE(before.exists() || before.isSymLink());
        // Only the hard-link case passes the work file's identity; the others must be refused
        // without it.
        const auto spared = c.spareWork ? IdentityOf(work) : std::nullopt;
        // Every case must leave the name alone, and the checks after it show that nothing was
        // written, created or swapped.
        EXPECT_EQ(ReplaceRegularFile(target, "backup", spared), ReplaceResult::LeftAlone);
        EXPECT_EQ(Contents(work), "someone's work");
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("new.txt"))));
        EXPECT_EQ(QFileInfo(target).isSymLink(), before.isSymLink());
        EXPECT_EQ(QFileInfo(target).isDir(), before.isDir());
        EXPECT_EQ(Entries(),
                  (QStringList{QStringLiteral("backup.txt"), QStringLiteral("work.txt")}));
        // remove clears a link or file, rmdir a folder; the call that does not fit just fails.
        QFile::remove(target);
        QDir(dir.path()).rmdir(QStringLiteral("backup.txt"));
    }
}

// A FIFO blocks whoever opens it for writing until a reader comes. The test is
// that reader, without waiting: whatever an open for writing sent would arrive.
TEST_F(ReplaceFile, NeverOpensAFifo) {
    ASSERT_EQ(::mkfifo(Native(target).constData(), 0600), 0);
    // Opening the read end without blocking lets the test proceed, and with a reader present a
    // writer's open would succeed instead of blocking.
    const int reader = ::open(Native(target).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(ReplaceRegularFile(target, "backup"), ReplaceResult::LeftAlone);
    char byte = 0;
    // At most 0 means no byte arrived: the FIFO was never written.
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    struct stat status {};
    // lstat confirms the FIFO itself still stands at the name, neither replaced nor removed.
    ASSERT_EQ(::lstat(Native(target).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// However the write fails, the old copy stays whole and nothing is left beside it.
class ReplaceFileFailing : public ReplaceFile {
protected:
    // refuse sets up the failure and allow undoes it before any check, so later cases and TearDown
    // run with normal limits and permissions.
    void ExpectOldCopyKept(const std::function<void()>& refuse,
                           const std::function<void()>& allow) {
        ASSERT_TRUE(WriteFile(target, "the old copy"));
        refuse();
        const ReplaceResult result =
            ReplaceRegularFile(target, "a new copy, longer than any limit");
        allow();
        EXPECT_EQ(result, ReplaceResult::Failed);
        EXPECT_EQ(Contents(target), "the old copy");
        EXPECT_EQ(Entries(),
                  (QStringList{QStringLiteral("backup.txt"), QStringLiteral("work.txt")}));
    }
};

// Changes only the soft limit; the hard limit read back by getrlimit is kept, since an
// unprivileged process cannot raise it again once lowered.
void SetFileSizeLimit(rlim_t bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(ReplaceFileFailing, KeepsTheOldCopyWhenTheDiskTakesTooFewBytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    // The soft limit in force before the test, restored by allow.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    ExpectOldCopyKept([] { SetFileSizeLimit(4); }, [&] { SetFileSizeLimit(limit.rlim_cur); });
    // Restores the default action for SIGXFSZ so later tests see the usual behaviour.
    std::signal(SIGXFSZ, SIG_DFL);
}

TEST_F(ReplaceFileFailing, KeepsTheOldCopyWhenPermissionsRefuse) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes whatever the permissions say";
    // The case array below holds references to these two, so they must outlive it.
    const QByteArray folder = Native(dir.path()), file = Native(target);
    // In a folder with mode 0500 no file can be created beside the target; a file with mode 0400
    // cannot be written.
    const struct {
        const char* what;
        const QByteArray& path;
        mode_t refused, allowed;
    } cases[] = {
        {"a read-only folder", folder, 0500, 0700},
        {"a read-only file", file, 0400, 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectOldCopyKept([&] { ::chmod(c.path.constData(), c.refused); },
                          [&] { ::chmod(c.path.constData(), c.allowed); });
    }
}

}  // namespace
