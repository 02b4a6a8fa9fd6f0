/*
 * Tests for reading and decoding pictures under limits. ReadImageFile accepts BMP, GIF and JPEG as
 * judged by their content, and returns an opaque 32-bit image, or a null one for anything else.
 * JpegScanCount counts the scans of a JPEG stream. DecodeImage refuses crafted files with too many
 * scans, sides over 4096 pixels or too many bytes (Unusable), and pictures larger than the
 * caller's allowance (OverBudget). Either way it leaves the image null.
 */
#include "platform/image_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "support/crafted_images.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {}  // namespace

TEST(ReadImageFile, ReadsBmpGifAndJpgAsOpaque32BitImages) {
    QTemporaryDir dir;
    QImage red(3, 2, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(red.save(dir.filePath(U("a.bmp")), "BMP"));
    ASSERT_TRUE(red.save(dir.filePath(U("a.jpg")), "JPEG"));
    ASSERT_TRUE(red.save(dir.filePath(U("jpeg-named.bmp")), "JPEG"));  // the content decides
    for (const char* name : {"a.bmp", "a.jpg", "jpeg-named.bmp"}) {
        // Whatever the format or file extension, the result must be Format_RGB32 at the saved
        // size.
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
    // The GIF carries a transparency entry; the output format has no alpha, and the transparent
    // pixel must not keep its palette red.
    const QImage image = ReadImageFile(file.fileName());
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 0));  // black: left out when the sprite is drawn
}

// Every case must give a null image, without an error being raised.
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
    // 4100 × 4100 × 4 is about 64 MB, and 4100 is past the 4096-pixel side accepted in the
    // DecodeImage cases below.
    QImage huge(4100, 4100, QImage::Format_Mono);  // a small file, 64 MB once decoded
    huge.fill(1);
    ASSERT_TRUE(huge.save(dir.filePath(U("huge.bmp")), "BMP"));

    EXPECT_TRUE(ReadImageFile(write("text.bmp", "not an image")).isNull());
    EXPECT_TRUE(ReadImageFile(write("empty.bmp", QByteArray())).isNull());
    // Only six bytes of a BMP header: a truncated file must be refused, not partly decoded.
    EXPECT_TRUE(ReadImageFile(write("cut.bmp", QByteArray("BM\x36\0\0\0", 6))).isNull());
    EXPECT_TRUE(
        ReadImageFile(dir.filePath(U("png.bmp"))).isNull());  // not one of the three formats
    EXPECT_TRUE(ReadImageFile(dir.filePath(U("huge.bmp"))).isNull());
    EXPECT_TRUE(ReadImageFile(dir.filePath(U("missing.bmp"))).isNull());
    EXPECT_TRUE(ReadImageFile(dir.path()).isNull());
}

// The counter has to step over segments and entropy-coded data, so that byte pairs inside a scan
// are not taken as new scans. A stream cut inside a segment counts 0 rather than the scans seen so
// far.
TEST(JpegScanCount, CountsTheScansNotTheBytesThatLookLikeMarkers) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(qRgb(200, 100, 50));
    auto jpeg = [&](bool progressive) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(progressive);
        EXPECT_TRUE(writer.write(picture));
        return buffer.data();
    };
    // A scan whose coded data holds a stuffed FF, restarts and fill bytes.
    const QByteArray coded(
        "\xFF\xD8\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00"
        "\x12\xFF\x00\x34\xFF\xD0\x56\xFF\xFF\xD7\xFF\xD9",
        24);
    const struct {
        const char* what;
        QByteArray bytes;
        int scans;
    } cases[] = {
        {"baseline", jpeg(false), 1},
        {"coded data", coded, 1},
        {"crafted", crafted::ManyScanJpeg(8, 8, 5000), 5000},
        {"cut in a segment", crafted::ManyScanJpeg(8, 8, 3).left(60), 0},
        {"empty", QByteArray(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(JpegScanCount(c.bytes), c.scans) << c.what;
    // What the encoders write stays well within the limit.
    const int progressive = JpegScanCount(jpeg(true));
    EXPECT_GT(progressive, 1);
    EXPECT_LE(progressive, MaxJpegScans);
}

// Files of a few bytes that claim pictures costing seconds or gigabytes.
TEST(DecodeImage, RefusesOrBoundsTheCraftedFiles) {
    const struct {
        const char* what;
        QByteArray bytes;
        ImageLoad result;
        QSize size;
    } cases[] = {
        {"thousands of empty scans", crafted::ManyScanJpeg(4096, 4096, 20000), ImageLoad::Unusable,
         QSize(0, 0)},
        {"one scan too many", crafted::ManyScanJpeg(16, 16, MaxJpegScans + 1), ImageLoad::Unusable,
         QSize(0, 0)},
        {"scans at the limit", crafted::ManyScanJpeg(16, 16, MaxJpegScans), ImageLoad::Ok,
         QSize(16, 16)},
        {"gif of the largest size", crafted::EmptyGif(4096, 4096), ImageLoad::Ok,
         QSize(4096, 4096)},
        {"gif claiming more", crafted::EmptyGif(4097, 4096), ImageLoad::Unusable, QSize(0, 0)},
        // The limit is a side's, not an area's: a thin strip is no exception.
        {"gif as wide as the limit", crafted::EmptyGif(4096, 4), ImageLoad::Ok, QSize(4096, 4)},
        {"gif a pixel wider", crafted::EmptyGif(4097, 4), ImageLoad::Unusable, QSize(0, 0)},
        {"gif a pixel taller", crafted::EmptyGif(4, 4097), ImageLoad::Unusable, QSize(0, 0)},
        {"gif claiming 65535 squared", crafted::EmptyGif(65535, 65535), ImageLoad::Unusable,
         QSize(0, 0)},
        {"bmp claiming 30000 squared", crafted::HugeBmp(30000, 30000), ImageLoad::Unusable,
         QSize(0, 0)},
        {"jpeg over its byte limit",
         crafted::ManyScanJpeg(16, 16, 1) + QByteArray(int(JpegFileLimit), '\0'),
         ImageLoad::Unusable, QSize(0, 0)},
    };
    // Every refused case must leave the image at size 0 × 0; accepted ones have exactly the size
    // claimed.
    for (const auto& c : cases) {
        QImage image;
        // MaxImageBytes is passed as the allowance, so these refusals come from the format limits,
        // not from a budget.
        EXPECT_EQ(DecodeImage(c.bytes, MaxImageBytes, image), c.result) << c.what;
        EXPECT_EQ(image.size(), c.size) << c.what;
    }
}

TEST(DecodeImage, APictureBeyondTheAllowanceIsNotDecoded) {
    const QByteArray gif = crafted::EmptyGif(100, 50);
    QImage image;
    // 100 × 50 × 4 = 20000 bytes: an allowance of 19999 gives OverBudget and 20000 is enough, so a
    // picture fitting exactly is accepted.
    EXPECT_EQ(DecodeImage(gif, 100 * 50 * 4 - 1, image), ImageLoad::OverBudget);
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(DecodeImage(gif, 100 * 50 * 4, image), ImageLoad::Ok);
    EXPECT_EQ(image.size(), QSize(100, 50));
    // A picture that is refused anyway is never counted against the allowance.
    EXPECT_EQ(DecodeImage(crafted::HugeBmp(30000, 30000), 0, image), ImageLoad::Unusable);
}

// Opening a named pipe for reading can wait forever for a writer, so both the pipe and a link to
// it must give a null image.
TEST(ReadImageFile, AFifoOrALinkToOneIsNoPicture) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(U("труба.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, dir.filePath(U("ссылка.bmp"))));
    EXPECT_TRUE(ReadImageFile(fifo).isNull());
    EXPECT_TRUE(ReadImageFile(dir.filePath(U("ссылка.bmp"))).isNull());
}
