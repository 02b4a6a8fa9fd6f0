// ziglet-run's own PNG writer: what it writes reads back as the very pixels of
// the screen, whatever the colours and however the rows differ.
#include "png_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace ziglet {
namespace {

QImage Decoded(const QByteArray& bytes) {
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
}

TEST(ScreenPng, ReadsBackAsTheSamePixels) {
    // Every channel apart (a swapped red and blue shows), a gradient, noise and
    // a screen's odd sizes: the rows are filtered against the one above.
    QImage noise(800, 600, QImage::Format_RGB32);
    uint32_t state = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, (state = state * 1664525u + 1013904223u) >> 8);
    QImage pure(3, 1, QImage::Format_RGB32);
    pure.setPixel(0, 0, qRgb(255, 0, 0));
    pure.setPixel(1, 0, qRgb(0, 255, 0));
    pure.setPixel(2, 0, qRgb(0, 0, 255));
    QImage drawn(801, 7, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter(&drawn).fillRect(QRect(10, 2, 500, 3), QColor(12, 200, 77));
    const QImage argb = pure.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A palette of four colours, as a task's difference picture has, written with it.
    QImage indexed(30, 4, QImage::Format_Indexed8);
    indexed.setColorTable(
        {qRgb(255, 255, 255), qRgb(170, 170, 170), qRgb(220, 30, 30), qRgb(30, 90, 230)});
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x) indexed.setPixel(x, y, (x + y) % 4);
    for (const QImage& screen : {noise, pure, drawn, argb, indexed}) {
        const QByteArray bytes = ScreenPng(screen);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(Decoded(bytes), screen.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(ScreenPng, KeepsATargetsTransparency) {
    // A task's target: drawn pixels opaque, the rest clear; the colour of a
    // half-clear pixel must not be taken as premultiplied.
    QImage target(5, 2, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    target.setPixel(1, 0, qRgba(255, 0, 0, 255));
    target.setPixel(3, 1, qRgba(0, 128, 255, 128));
    const QImage back =
        QImage::fromData(ScreenPng(target), "PNG").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(back, target);
}

TEST(ScreenPng, WritesTheScreensResolutionAndMakesNothingOfNothing) {
    QImage screen(8, 8, QImage::Format_RGB32);
    screen.fill(Qt::white);
    screen.setDotsPerMeterX(3937);  // what an image says while no display is known
    screen.setDotsPerMeterY(3937);
    const QImage back = QImage::fromData(ScreenPng(screen), "PNG");
    EXPECT_EQ(back.dotsPerMeterX(), 3780);
    EXPECT_EQ(back.dotsPerMeterY(), 3780);
    EXPECT_TRUE(ScreenPng(QImage()).isEmpty());
}

}  // namespace
}  // namespace ziglet
