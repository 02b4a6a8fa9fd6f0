/*
 * Tests ReadRegularFile, IsRegularFile and RegularFile::version against a folder holding one
 * ordinary file, a FIFO, a folder and links to these, to devices and to nothing. ReadRegularFile
 * takes a path, a byte limit and an output buffer, and fills the buffer only when it returns Ok. A
 * read must never block on a FIFO or device, whether named directly or through a link.
 */
#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/test_files.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {

// A folder of names that must never block a reader: a FIFO nobody writes to,
// links to it and to devices, beside an ordinary file and a link to it.
class Names : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(WriteFile(Path("файл"), "abc"));
        // No process ever opens this FIFO for writing, so any reader that opened it blocking would
        // wait forever.
        ASSERT_EQ(::mkfifo(QFile::encodeName(Path("труба")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(Path("труба"), Path("к трубе")));
        ASSERT_TRUE(QFile::link(U("/dev/zero"), Path("к нулям")));
        // Whatever the standard input is, it is reached here only through a link.
        ASSERT_TRUE(QFile::link(U("/dev/stdin"), Path("к вводу")));
        ASSERT_TRUE(QFile::link(Path("файл"), Path("к файлу")));
        // A link to a name that does not exist, which must read as Missing.
        ASSERT_TRUE(QFile::link(Path("нет"), Path("в никуда")));
        ASSERT_TRUE(QDir(dir.path()).mkdir(U("папка")));
    }
    // Names are Cyrillic, so paths built from them also exercise the conversion to native file
    // names.
    QString Path(const char* name) const { return dir.filePath(U(name)); }

    QTemporaryDir dir;
};

}  // namespace

// "файл/внутри" treats a regular file as a folder and must report Missing, not fail in some other
// way.
TEST_F(Names, OnlyRegularFilesAreReadAndNothingBlocks) {
    const struct {
        const char* name;
        FileRead status;
    } cases[] = {
        {"файл", FileRead::Ok},
        {"к файлу", FileRead::Ok},
        {"труба", FileRead::NotRegular},
        {"к трубе", FileRead::NotRegular},
        {"к нулям", FileRead::NotRegular},
        {"папка", FileRead::NotRegular},
        {"нет", FileRead::Missing},
        {"в никуда", FileRead::Missing},
        {"файл/внутри", FileRead::Missing},
    };
    for (const auto& c : cases) {
        // The buffer starts non-empty so that a failed read which touched it would show.
        QByteArray bytes("before");
        EXPECT_EQ(ReadRegularFile(Path(c.name), 100, bytes), c.status) << c.name;
        EXPECT_EQ(bytes, c.status == FileRead::Ok ? QByteArray("abc") : QByteArray("before"))
            << c.name;
        // IsRegularFile must agree with ReadRegularFile's Ok for every name, links included.
        EXPECT_EQ(IsRegularFile(Path(c.name)), c.status == FileRead::Ok) << c.name;
    }
    // Whatever the standard input is here, a link to it is no file to read.
    QByteArray bytes;
    // If the standard input is redirected from a file, /dev/stdin is regular and the link would
    // read; only otherwise is the refusal checked.
    if (!IsRegularFile(U("/dev/stdin"))) {
        EXPECT_EQ(ReadRegularFile(Path("к вводу"), 100, bytes), FileRead::NotRegular);
    }
    // An empty path counts as Missing.
    EXPECT_EQ(ReadRegularFile(QString(), 100, bytes), FileRead::Missing);
}

TEST_F(Names, AFileOverTheLimitIsNotRead) {
    QByteArray bytes;
    // A limit equal to the 3-byte size is allowed; 2 and 0 are below it.
    EXPECT_EQ(ReadRegularFile(Path("файл"), 3, bytes), FileRead::Ok);
    EXPECT_EQ(ReadRegularFile(Path("файл"), 2, bytes), FileRead::TooLarge);
    EXPECT_EQ(ReadRegularFile(Path("файл"), 0, bytes), FileRead::TooLarge);
    // The buffer still holds the first read's "abc", so the TooLarge reads left it alone.
    EXPECT_EQ(bytes, QByteArray("abc"));
}

TEST_F(Names, AnUnreadableFileIsUnreadable) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    // Only the owner's write bit is left, so opening for reading fails.
    ASSERT_TRUE(QFile::setPermissions(Path("файл"), QFileDevice::WriteOwner));
    QByteArray bytes;
    EXPECT_EQ(ReadRegularFile(Path("файл"), 100, bytes), FileRead::Unreadable);
}

// Following the link gives the same version as the file itself; rewriting the file changes it, and
// another file with equal content has a different one.
TEST_F(Names, TheIdentityFollowsLinksAndChangesWithTheFile) {
    const FileVersion first = RegularFile(Path("файл")).version();
    EXPECT_EQ(RegularFile(Path("к файлу")).version(), first);
    ASSERT_TRUE(WriteFile(Path("файл"), "abcd"));
    EXPECT_NE(RegularFile(Path("файл")).version(), first);
    ASSERT_TRUE(WriteFile(Path("другой"), "abcd"));
    EXPECT_NE(RegularFile(Path("другой")).version(), RegularFile(Path("файл")).version());
}
