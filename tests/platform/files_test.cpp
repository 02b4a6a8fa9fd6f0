#include "platform/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/test_files.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {

// A program folder whose resource folders were named with capitals, as on the
// systems the programs were written on.
class ResourceFiles : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        ASSERT_TRUE(QDir(root).mkpath(U("Звуки/Вложенная")));
        ASSERT_TRUE(QDir(root).mkpath(U("Картинки")));
        ASSERT_TRUE(WriteFile(root + U("/Звуки/Бип.WAV"), {}));
        ASSERT_TRUE(WriteFile(root + U("/Картинки/Кот.bmp"), {}));
        ASSERT_TRUE(WriteFile(root + U("/Картинки/кот.bmp"), {}));
        ASSERT_TRUE(WriteFile(root + U("/секрет.wav"), {}));
        // "Йод" with the breve as a code point of its own
        ASSERT_TRUE(WriteFile(root + U("/Звуки/И\u0306од.wav"), {}));
    }

    QTemporaryDir dir;
    QString root;
};

}  // namespace

TEST_F(ResourceFiles, FindsNamesRegardlessOfCaseTheExactSpellingFirst) {
    const struct {
        const char* folder;
        const char* name;
        const char* found;  // below root; empty: not found
    } cases[] = {
        {"звуки", "бип.wav", "/Звуки/Бип.WAV"},
        {"ЗВУКИ", "БИП.wav", "/Звуки/Бип.WAV"},
        {"Звуки", "Бип.WAV", "/Звуки/Бип.WAV"},
        {"картинки", "кот.bmp", "/Картинки/кот.bmp"},  // two files differ only in case
        {"картинки", "Кот.bmp", "/Картинки/Кот.bmp"},
        {"картинки", "КОТ.BMP", "/Картинки/Кот.bmp"},  // the first in name order
        {"звуки", "йод.wav", "/Звуки/И\u0306од.wav"},
        {"звуки", "нет.wav", ""},
        {"фоны", "бип.wav", ""},     // no such folder
        {"звуки", "вложенная", ""},  // a folder is not a file
        {"звуки", "", ""},           // the folder itself is not a file
    };
    for (const auto& c : cases) {
        const QString expected = *c.found ? root + U(c.found) : QString();
        EXPECT_EQ(FindResourceFile(root, U(c.folder), U(c.name)), expected)
            << c.folder << '/' << c.name;
    }
}

TEST_F(ResourceFiles, NamesNeverLeaveTheResourceFolder) {
    for (const char* name : {"../секрет.wav", "..\\секрет.wav", "Вложенная/../Бип.WAV", "..",
                             "/etc/passwd", "a\\b.wav", "."}) {
        EXPECT_FALSE(IsPlainFileName(U(name))) << name;
        EXPECT_EQ(FindResourceFile(root, U("звуки"), U(name)), QString()) << name;
    }
    // Two dots inside a name are only part of it.
    for (const char* name : {"кот 2.bmp", "кот..bmp", "x..wav", "...", "..кот"})
        EXPECT_TRUE(IsPlainFileName(U(name))) << name;
}

TEST_F(ResourceFiles, FindsAStoredPathAgain) {
    EXPECT_EQ(FindResourcePath(ResourcePath(root, SoundsFolder, U("бип.wav"))),
              root + U("/Звуки/Бип.WAV"));
    EXPECT_EQ(FindResourcePath(ResourcePath(root, SoundsFolder, U("нет.wav"))), QString());
    EXPECT_EQ(FindResourcePath(QString()), QString());
}
