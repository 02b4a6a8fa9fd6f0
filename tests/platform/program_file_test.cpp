/*
 * Tests the conversion between a program's bytes on disk and the editor's text, and the size and
 * kind checks on reading a file. DecodeProgramBytes accepts either encoding and any line-break
 * style and yields CR LF breaks. EncodeProgramText writes the saved bytes, and FirstUnencodable
 * finds where saving would lose a character. ReadProgramFile reports Ok, TooLarge, Missing or
 * Unreadable.
 */
#include "platform/program_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/codepage.h"
#include "support/utf8.h"

using namespace ziglet;

// The cases show that CR, LF and CR LF all become CR LF and that one trailing line break is
// dropped: "a\r\n\r\n" keeps one break, "\r\n" becomes empty.
TEST(ProgramFile, DecodesLinesIntoEditorText) {
    const struct {
        QByteArray bytes;
        const char* text;
    } cases[] = {
        {"a\r\nb\r\n", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\r\n\r\n", "a\r\n"},
        {"", ""},
        {"\r\n", ""},
        {"a\rb", "a\r\nb"},
        {"a\nb\n", "a\r\nb"},                            // this platform's own text files
        {"\xe2\xef\xe5\xf0\xe5\xe4 100", "вперед 100"},  // Windows-1251
        {"\xd0\xb2\xd0\xbf\xd0\xb5\xd1\x80\xd0\xb5\xd0\xb4 100", "вперед 100"},  // UTF-8
        {"\xa8\xb8", "Ёё"},
        {QByteArray("a\0b", 3), "a\0b"},
    };
    for (const auto& c : cases) {
        // A const char* would stop at the embedded nul, so the text for that case is built with an
        // explicit length of 3.
        const QString expected = c.bytes.contains('\0') ? QString::fromUtf8("a\0b", 3) : U(c.text);
        // The failing input is printed in hex because raw bytes in either encoding would be
        // unreadable in the log.
        EXPECT_EQ(DecodeProgramBytes(c.bytes), expected) << c.bytes.toHex().constData();
    }
}

// Each case pairs editor text with the exact bytes a save writes; an unencodable character is
// written as a question mark.
TEST(ProgramFile, EncodesWhatASaveWrites) {
    const struct {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"вперед 100\r\nнаправо 90",
         "\xe2\xef\xe5\xf0\xe5\xe4 100\r\n\xed\xe0\xef\xf0\xe0\xe2\xee 90\r\n"},
        {"вперед 100\r\n", "\xe2\xef\xe5\xf0\xe5\xe4 100\r\n"},
        {"", "\r\n"},
        {"\r\n", "\r\n\r\n"},
        {"ёж ☺", "\xb8\xe6 ?\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(EncodeProgramText(U(c.text)), c.bytes) << c.text;
    // In "ёж ☺" the smiley is at index 3, after "ё", "ж" and the space; -1 means every character
    // can be encoded.
    EXPECT_EQ(FirstUnencodable(U("ёж ☺")), 3);
    EXPECT_EQ(FirstUnencodable(U("ёж")), -1);
}

TEST(ProgramFile, RefusesWhatCannotBeOpened) {
    QTemporaryDir dir;
    // Writes size bytes of 'a', so the file's length in bytes equals the length of its text.
    auto write = [&](const char* name, qint64 size) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'a'));
        return dir.filePath(name);
    };
    QString text;
    // 65000 bytes is accepted and 65001 is refused, so 65000 is the largest program read.
    EXPECT_EQ(ReadProgramFile(write("limit.txt", 65000), text), ReadResult::Ok);
    EXPECT_EQ(text.size(), 65000);
    EXPECT_EQ(ReadProgramFile(write("over.txt", 65001), text), ReadResult::TooLarge);
    EXPECT_EQ(ReadProgramFile(dir.filePath("none.txt"), text), ReadResult::Missing);
    // A folder exists but cannot be read as a program, which gives Unreadable rather than Missing.
    EXPECT_EQ(ReadProgramFile(dir.path(), text), ReadResult::Unreadable);
}
