#include "platform/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ziglet;

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A program folder whose resource folders were named with capitals, as on the
// systems the programs were written on.
class ResourceFiles : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        ASSERT_TRUE(QDir(root).mkpath(U("Звуки/Вложенная")));
        ASSERT_TRUE(QDir(root).mkpath(U("Картинки")));
        Touch(root + U("/Звуки/Бип.WAV"));
        Touch(root + U("/Картинки/Кот.bmp"));
        Touch(root + U("/Картинки/кот.bmp"));
        Touch(root + U("/секрет.wav"));
        Touch(root + U("/Звуки/И\u0306од.wav"));  // "Йод" with the breve as a code point of its own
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
                             "/etc/passwd", "a\\b.wav", "x..wav"}) {
        EXPECT_FALSE(IsPlainFileName(U(name))) << name;
        EXPECT_EQ(FindResourceFile(root, U("звуки"), U(name)), QString()) << name;
    }
    EXPECT_TRUE(IsPlainFileName(U("кот 2.bmp")));
}

TEST_F(ResourceFiles, FindsAStoredPathAgain) {
    EXPECT_EQ(FindResourcePath(ResourcePath(root, SoundsFolder, U("бип.wav"))),
              root + U("/Звуки/Бип.WAV"));
    EXPECT_EQ(FindResourcePath(ResourcePath(root, SoundsFolder, U("нет.wav"))), QString());
    EXPECT_EQ(FindResourcePath(QString()), QString());
}

TEST(ReadImageFile, ReadsBmpGifAndJpgAsOpaque32BitImages) {
    QTemporaryDir dir;
    QImage red(3, 2, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(dir.filePath(U("a.bmp")), "BMP"));
    ASSERT_TRUE(red.save(dir.filePath(U("a.jpg")), "JPEG"));
    ASSERT_TRUE(red.save(dir.filePath(U("jpeg-named.bmp")), "JPEG"));  // the content decides
    for (const char* name : {"a.bmp", "a.jpg", "jpeg-named.bmp"}) {
        const QImage image = ReadImageFile(dir.filePath(U(name)));
        EXPECT_EQ(image.size(), QSize(3, 2)) << name;
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << name;
    }

    // 2 by 1: a green pixel and a transparent one whose palette colour is red.
    const unsigned char gif[] = {'G',  'I',  'F',  '8',  '9',  'a',  0x02, 0x00, 0x01, 0x00, 0xf0,
                                 0x00, 0x00, 0x00, 0xff, 0x00, 0xff, 0x00, 0x00, 0x21, 0xf9, 0x04,
                                 0x01, 0x00, 0x00, 0x01, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x02,
                                 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x0a, 0x00, 0x3b};
    QFile file(dir.filePath(U("t.gif")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(gif), sizeof gif);
    file.close();
    const QImage image = ReadImageFile(file.fileName());
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));  // black: left out when the sprite is drawn
}

TEST(ReadImageFile, RefusesWhatItCannotOrShouldNotDecode) {
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(U(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    QImage png(2, 2, QImage::Format_RGB32);
    png.fill(Qt::white);
    ASSERT_TRUE(png.save(dir.filePath(U("png.bmp")), "PNG"));
    QImage huge(4100, 4100, QImage::Format_Mono);  // a small file, 64 MB once decoded
    huge.fill(1);
    ASSERT_TRUE(huge.save(dir.filePath(U("huge.bmp")), "BMP"));

    EXPECT_TRUE(ReadImageFile(write("text.bmp", "not an image")).isNull());
    EXPECT_TRUE(ReadImageFile(write("empty.bmp", QByteArray())).isNull());
    EXPECT_TRUE(ReadImageFile(write("cut.bmp", QByteArray("BM\x36\0\0\0", 6))).isNull());
    EXPECT_TRUE(
        ReadImageFile(dir.filePath(U("png.bmp"))).isNull());  // not one of the three formats
    EXPECT_TRUE(ReadImageFile(dir.filePath(U("huge.bmp"))).isNull());
    EXPECT_TRUE(ReadImageFile(dir.filePath(U("missing.bmp"))).isNull());
    EXPECT_TRUE(ReadImageFile(dir.path()).isNull());
}
