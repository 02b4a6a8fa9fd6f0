// The animation file read back as a browser would: Qt's GIF reader gives the
// frames written, in order, with their delays and (after the colours are
// reduced) close to their pixels; each frame stores only the box that
// changed; a failed write leaves nothing behind.
#include "platform/gif_file.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include "support/file_size_limit.h"
#include "support/gui_application.h"

using namespace ziglet;

namespace {

const QRect Square(0, 0, 20, 20);

// Many more colours than a GIF frame holds, with a red square moved
// `step` times 10 pixels to the right.
QImage MovingSquare(QSize size, int step) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgb(x * 255 / size.width(), y * 255 / size.height(), (x ^ y) & 0x7f));
    QPainter(&image).fillRect(Square.translated(10 + 10 * step, 30), QColor(230, 20, 20));
    return image;
}

// The mean difference of the colour channels, and the largest.
struct Difference {
    double mean = 0;
    int most = 0;
};
Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            for (int c : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) {
                sum += c;
                d.most = std::max(d.most, c);
            }
        }
    d.mean = sum / (3.0 * x.width() * x.height());
    return d;
}

class Gif : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = QFile::encodeName(dir.filePath(QStringLiteral("анимация.gif")));
    }
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    QByteArray path;
};

TEST_F(Gif, ReadsBackAsTheFramesWithTheirDelays) {
    const QSize size(160, 120);
    const std::vector<int> delays = {10, 20, 4, 150, 7};
    {
        GifFile gif(path, size.width(), size.height());
        for (int i = 0; i < int(delays.size()); ++i)
            ASSERT_TRUE(gif.Write(MovingSquare(size, i), delays[i]));
        ASSERT_TRUE(gif.Commit());
    }
    QImageReader reader(QFile::decodeName(path));
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.loopCount(), -1);  // forever
    for (int i = 0; i < int(delays.size()); ++i) {
        SCOPED_TRACE(i);
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.nextImageDelay(), delays[i] * 10);
        const QImage source = MovingSquare(size, i);
        const Difference all = Compare(frame, source);
        EXPECT_LT(all.mean, 6.0);  // dithered: the colours are far more than 256
        EXPECT_LT(all.most, 48);
        // The square's flat colour survives exactly enough to tell it.
        const QRect square = Square.translated(10 + 10 * i, 30);
        EXPECT_LE(Compare(frame.copy(square), source.copy(square)).most, 4);
    }
    EXPECT_TRUE(reader.read().isNull());
}

TEST_F(Gif, StoresOnlyTheBoxThatChanged) {
    const QSize size(160, 120);
    {
        GifFile gif(path, size.width(), size.height());
        ASSERT_TRUE(gif.Write(MovingSquare(size, 0), 10));
        ASSERT_TRUE(gif.Write(MovingSquare(size, 1), 10));
        ASSERT_TRUE(gif.Write(MovingSquare(size, 1), 10));  // a repeat
        ASSERT_TRUE(gif.Commit());
    }
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.constData(), &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    ASSERT_EQ(gif->ImageCount, 3);
    auto box = [&](int i) {
        const GifImageDesc& d = gif->SavedImages[i].ImageDesc;
        return QRect(d.Left, d.Top, d.Width, d.Height);
    };
    EXPECT_EQ(box(0), QRect(QPoint(0, 0), size));
    EXPECT_EQ(box(1), Square.translated(10, 30) | Square.translated(20, 30));
    EXPECT_EQ(box(2), QRect(0, 0, 1, 1));
    // Within the box, what stayed is transparent: the picture under it never shimmers.
    GraphicsControlBlock control;
    ASSERT_EQ(DGifSavedExtensionToGCB(gif, 1, &control), GIF_OK);
    EXPECT_NE(control.TransparentColor, NO_TRANSPARENT_COLOR);
    EXPECT_EQ(control.DisposalMode, DISPOSE_DO_NOT);
    DGifCloseFile(gif, &error);
    EXPECT_EQ(ChangedBox(MovingSquare(size, 2), MovingSquare(size, 2)), QRect());
}

TEST_F(Gif, AFailedWriteLeavesNothing) {
    bool written = true, committed = true;
    {
        const FileSizeLimit full(20000);
        GifFile gif(path, 160, 120);
        for (int i = 0; i < 40 && written; ++i)
            written = gif.Write(MovingSquare({160, 120}, i % 12), 4);
        committed = gif.Commit();
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(committed);
    EXPECT_EQ(Entries(), QStringList());
}

TEST_F(Gif, AnUnfinishedFileNeverTakesTheName) {
    {
        GifFile gif(path, 160, 120);
        ASSERT_TRUE(gif.Write(MovingSquare({160, 120}, 0), 4));
    }
    EXPECT_EQ(Entries(), QStringList());
}

// Five seconds of a picture moving over a full screen of many colours, at 25
// frames a second, stay well within the share of 10 MB that 30 s may use.
TEST_F(Gif, AMovingPictureStaysSmall) {
    const QSize size(800, 600);
    QImage background = MovingSquare(size, -100);
    QImage sprite(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) sprite.setPixel(x, y, qRgb(255 - 3 * x, 4 * y, 200));
    {
        GifFile gif(path, size.width(), size.height());
        for (int i = 0; i < 125; ++i) {
            QImage frame = background.copy();
            QPainter(&frame).drawImage(QPoint(5 * i, 200 + 2 * (i % 40)), sprite);
            ASSERT_TRUE(gif.Write(frame, 4));
        }
        ASSERT_TRUE(gif.Commit());
    }
    EXPECT_LT(QFileInfo(QFile::decodeName(path)).size(), 10'000'000 / 6);
}

}  // namespace
