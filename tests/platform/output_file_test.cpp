/*
 * Tests how a program's output reaches disk. CheckOutputTarget takes a name and the identities of
 * the program's inputs, and returns a refusal reason together with the path to write. OutputFile
 * then writes to a new file beside that path, and the new file takes the name only on Commit. The
 * fixture builds a temporary folder holding program.txt, records that file's identity as the only
 * input, and names page.html as the target. Tests pass the checked path on to OutputFile, as a
 * caller would, and expect the program's text and any uncommitted old page to stay as they were.
 */
#include "platform/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "support/file_size_limit.h"
#include "support/test_files.h"

using namespace ziglet;

namespace {

// A failed read yields a marker no expected content equals, so an unreadable file fails the
// comparison instead of passing as empty.
QByteArray Contents(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A folder with a program in it, and a name an output goes to.
class Output : public testing::Test {
protected:
    // The program's identity goes into inputs so CheckOutputTarget can recognise that file under
    // any other name, not just its own path.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = QFile::encodeName(dir.path());
        program = folder + "/program.txt";
        target = folder + "/page.html";
        ASSERT_TRUE(WriteFile(QFile::decodeName(program), "вперед 10"));
        inputs.push_back(*IdentityOfNative(program));
    }
    // Gives the folder made read-only by the permissions test its write permission back so the
    // temporary folder can be removed; in the other tests no such folder exists and chmod simply
    // fails.
    void TearDown() override { ::chmod((folder + "/locked").constData(), 0700); }

    // Hidden and system entries are listed so that a leftover temporary file cannot escape notice;
    // sorting by name lets the result be compared with fixed lists.
    QStringList Entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    QTemporaryDir dir;
    QByteArray folder, program, target;
    // Identities of the files the program reads; here only program.txt.
    std::vector<FileIdentity> inputs;
};

// Each case builds something at, or instead of, the target name and expects a specific refusal; a
// free name and an existing regular file are accepted.
TEST_F(Output, RefusesAnInputAnythingButAFileAndPlacesThatCannotBeWritten) {
    const struct {
        const char* what;
        std::function<QByteArray(const QByteArray&)> make;  // the name to write, from the target's
        OutputRefusal refusal;
    } cases[] = {
        {"a free name", [](const QByteArray& t) { return t; }, OutputRefusal::None},
        {"an old page",
         [](const QByteArray& t) { return WriteFile(QFile::decodeName(t), "old") ? t : ""; },
         OutputRefusal::None},
        {"the program", [this](const QByteArray&) { return program; }, OutputRefusal::IsInput},
        {"a hard link to the program",
         [this](const QByteArray& t) {
             // A hard link is the same file under a second name, so the check must compare
             // identities, not paths, to report IsInput.
             return ::link(program.constData(), t.constData()) == 0 ? t : "";
         },
         OutputRefusal::IsInput},
        {"a link to the program",
         [this](const QByteArray& t) {
             // A symbolic link to the program also leads to an input and is refused as IsInput
             // rather than followed into it.
             return ::symlink(program.constData(), t.constData()) == 0 ? t : "";
         },
         OutputRefusal::IsInput},
        {"a FIFO", [](const QByteArray& t) { return ::mkfifo(t.constData(), 0600) == 0 ? t : ""; },
         OutputRefusal::NotRegular},
        {"a folder", [](const QByteArray& t) { return ::mkdir(t.constData(), 0700) == 0 ? t : ""; },
         OutputRefusal::NotRegular},
        {"a device", [](const QByteArray&) { return QByteArray("/dev/null"); },
         OutputRefusal::NotRegular},
        {"a link to nothing",
         [this](const QByteArray& t) {
             // A link whose target does not exist counts as NotRegular, not as a free name, so
             // nothing is created through it.
             return ::symlink((folder + "/none").constData(), t.constData()) == 0 ? t : "";
         },
         OutputRefusal::NotRegular},
        {"a missing folder", [this](const QByteArray&) { return folder + "/none/page.html"; },
         OutputRefusal::NoFolder},
        {"a program as a folder", [this](const QByteArray&) { return program + "/page.html"; },
         OutputRefusal::NoFolder},
    };
    // After each case both unlink and rmdir run, because the target may be a file, link, FIFO or
    // folder; whichever call does not fit simply fails.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray path = c.make(target);
        // A setup step that failed returns an empty name, which stops the test here instead of
        // checking the wrong thing.
        ASSERT_FALSE(path.isEmpty());
        const OutputTarget checked = CheckOutputTarget(path, inputs);
        EXPECT_EQ(checked.refusal, c.refusal);
        // Checking alone must never touch the program's text, whichever case ran.
        EXPECT_EQ(Contents(program), "вперед 10");
        ::unlink(target.constData());
        ::rmdir(target.constData());
    }
}

// A folder with mode 0500 cannot take a new entry, giving FolderReadOnly; an existing page with
// mode 0400 gives FileReadOnly.
TEST_F(Output, RefusesWhatPermissionsRefuse) {
    // Permission bits do not stop the superuser, so both refusals would go unseen.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes whatever the permissions say";
    const QByteArray locked = folder + "/locked";
    ASSERT_EQ(::mkdir(locked.constData(), 0500), 0);
    EXPECT_EQ(CheckOutputTarget(locked + "/page.html", inputs).refusal,
              OutputRefusal::FolderReadOnly);
    ASSERT_TRUE(WriteFile(QFile::decodeName(target), "old"));
    ASSERT_EQ(::chmod(target.constData(), 0400), 0);
    EXPECT_EQ(CheckOutputTarget(target, inputs).refusal, OutputRefusal::FileReadOnly);
}

// A link to an old page is followed: the page it leads to is the one replaced,
// and the link stays.
TEST_F(Output, WritesWhereALinkLeads) {
    const QByteArray real = folder + "/real.html";
    ASSERT_TRUE(WriteFile(QFile::decodeName(real), "old"));
    // The relative link text resolves against the link's own folder, so it leads to real.html
    // beside it.
    ASSERT_EQ(::symlink("real.html", target.constData()), 0);
    const OutputTarget checked = CheckOutputTarget(target, inputs);
    ASSERT_EQ(checked.refusal, OutputRefusal::None);
    // The path returned by the check is the one written, here the file the link leads to.
    OutputFile file(checked.path);
    ASSERT_TRUE(file.Write("new") && file.Commit());
    EXPECT_EQ(Contents(real), "new");
    struct stat status {};
    // lstat looks at the name itself, so this confirms the link survived the commit instead of
    // being replaced by a plain file.
    ASSERT_EQ(::lstat(target.constData(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
}

// Written in parts, a part written again over its blanks, the file takes the
// name only when committed; until then the old one is whole.
TEST_F(Output, TakesTheNameOnlyWhenCommitted) {
    ASSERT_TRUE(WriteFile(QFile::decodeName(target), "yesterday"));
    {
        // Opens on a name that already holds "yesterday", which must stay readable until Commit.
        OutputFile file(target);
        ASSERT_TRUE(file.isOpen());
        EXPECT_TRUE(file.Write("head ....... "));
        EXPECT_TRUE(file.Write("tail"));
        // "head " is 5 bytes, so offset 5 is the first of the 7 dots; "summary" is 7 bytes and
        // covers them exactly, giving "head summary tail".
        EXPECT_TRUE(file.WriteAt(5, "summary"));
        EXPECT_EQ(Contents(target), "yesterday");
        // Three entries mean the output goes to a separate file beside the old page, not into it.
        EXPECT_EQ(Entries().size(), 3);  // the program, the old page, the new one beside it
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(Contents(target), "head summary tail");
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("page.html"), QStringLiteral("program.txt")}));
    {
        // Destroyed without Commit, the file leaves the old page whole and removes its own
        // temporary file, as the next two checks show.
        OutputFile abandoned(target);
        EXPECT_TRUE(abandoned.Write("never"));
    }
    EXPECT_EQ(Contents(target), "head summary tail");
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("page.html"), QStringLiteral("program.txt")}));
}

TEST_F(Output, KeepsYesterdaysFileWhenTheDiskTakesTooFewBytes) {
    ASSERT_TRUE(WriteFile(QFile::decodeName(target), "yesterday"));
    bool committed = true;
    {
        // Only this block runs under a 4-byte limit; the 28-byte page exceeds it.
        const FileSizeLimit full(4);
        OutputFile file(target);
        // The result of Write is ignored on purpose: the test asks only whether Commit admits the
        // failure.
        file.Write("a page longer than the limit");
        committed = file.Commit();
    }
    EXPECT_FALSE(committed);
    // A failed commit leaves the old page in place and no partial file beside it.
    EXPECT_EQ(Contents(target), "yesterday");
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("page.html"), QStringLiteral("program.txt")}));
}

}  // namespace
