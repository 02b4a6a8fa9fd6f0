/*
 * Tests for native_path. QtPathOf turns a native byte path into a QString that still opens the
 * same file when the bytes are not valid UTF-8, and gives an empty string for a path that does not
 * exist. ParentOf cuts off the last component. WriteFileAt reports any failure.
 */
#include "platform/native_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/file_identity.h"

using namespace ziglet;

TEST(NativePath, ReachesFilesAndFoldersWhoseNamesAreNotUtf8) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both the folder name and the file name hold bytes that are not valid UTF-8.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/\xff\xfe folder";
    const QByteArray file = folder + "/program \xff.txt";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(::mkdir((folder + "/" + QStringLiteral("Картинки").toUtf8()).constData(), 0700), 0);
    ASSERT_TRUE(WriteFileAt(file, "program"));

    QFile program(QtPathOf(file));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly)) << program.fileName().toStdString();
    EXPECT_EQ(program.readAll(), "program");
    struct stat status {};
    ASSERT_EQ(::stat(file.constData(), &status), 0);
    // Device and inode numbers show that QFile opened the very file created from the raw bytes.
    EXPECT_EQ(IdentityOf(program.fileName()), (FileIdentity{status.st_dev, status.st_ino}));
    // The parent is taken on raw bytes and then converted, and must reach a UTF-8 subfolder inside
    // the non-UTF-8 folder.
    EXPECT_TRUE(QFileInfo(QtPathOf(ParentOf(file)) + QStringLiteral("/Картинки")).isDir());
    EXPECT_EQ(QtPathOf(folder + "/missing \xff"), QString());
}

TEST(NativePath, KeepsNamesThatAreUtf8AsTheyAre) {
    const struct {
        QByteArray path, parent;
    } cases[] = {
        {"program.txt", "."},
        {"/program.txt", "/"},
        {"folder/program.txt", "folder"},
        {QStringLiteral("/tmp/Проекты/кот.txt").toUtf8(), QStringLiteral("/tmp/Проекты").toUtf8()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QtPathOf(c.path), QString::fromUtf8(c.path));
        // A bare name's parent is "." and a top-level file's is "/".
        EXPECT_EQ(ParentOf(c.path), c.parent) << c.path.constData();
    }
}

TEST(NativePath, WriteFailsWhenAnyOfItFails) {
    // /dev/full opens but rejects every write, so a failed write, not only a failed open, must
    // give false.
    EXPECT_FALSE(WriteFileAt("/dev/full", "bytes"));  // the disk is full
    EXPECT_FALSE(WriteFileAt("/nonexistent folder/file", "bytes"));
}
