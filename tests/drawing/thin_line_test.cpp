// The thin line must set exactly the pixels QPainter sets with a one-pixel
// square-capped aliased pen: the turtle's drawings look the same whichever
// draws them.
#include "drawing/thin_line.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <random>

#include "drawing/surface.h"

using namespace ziglet;

namespace {

constexpr QRgb Black = 0xFF000000, Ink = 0xFF123456;

QImage PaintedByQt(QSize size, double x1, double y1, double x2, double y2) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(Ink), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    return image;
}

QImage PaintedByUs(QSize size, double x1, double y1, double x2, double y2) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Black);
    DrawThinLine(image, x1, y1, x2, y2, Ink);
    return image;
}

// The first differing pixel, for the failure message.
QString Difference(const QImage& expected, const QImage& actual) {
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return QStringLiteral("pixel %1,%2: Qt %3, ours %4")
                    .arg(x)
                    .arg(y)
                    .arg(expected.pixel(x, y) == Ink)
                    .arg(actual.pixel(x, y) == Ink);
    return {};
}

void ExpectSameAsQt(QSize size, double x1, double y1, double x2, double y2) {
    const QImage expected = PaintedByQt(size, x1, y1, x2, y2);
    const QImage actual = PaintedByUs(size, x1, y1, x2, y2);
    ASSERT_TRUE(expected == actual) << "line " << x1 << "," << y1 << " to " << x2 << "," << y2
                                    << ": " << Difference(expected, actual).toStdString();
}

TEST(ThinLine, ChosenLinesMatchQt) {
    struct Case {
        double x1, y1, x2, y2;
    } cases[] = {
        {10.5, 10.5, 10.5, 10.5},  // a point
        {10.5, 10.5, 30.5, 10.5},  // flat, both directions
        {30.5, 10.5, 10.5, 10.5},
        {10.5, 5.5, 10.5, 40.5},  // steep, both directions
        {10.5, 40.5, 10.5, 5.5},
        {0.5, 0.5, 63.5, 47.5},  // corner to corner
        {63.5, 0.5, 0.5, 47.5},
        {5.5, 5.5, 25.5, 25.5},  // exactly diagonal
        {25.5, 5.5, 5.5, 25.5},
        {-0.5, -0.5, -0.5, -0.5},  // a point just outside
        {-30, 20, 90, 21},         // through, from outside to outside
        {32, -40, 33, 90},
        {-5, -5, -1, -3},          // wholly outside
        {10.2, 10.7, 10.4, 10.9},  // shorter than a pixel
        {10.5, 10.5, 11.5, 10.5},  // one pixel long
        {20.01, 3.99, 40.99, 44.01},
        {0, 0, 64, 48},
        {64, 48, 0, 0},
        {63.99, 47.99, 64.01, 48.01},
    };
    for (const Case& c : cases) ExpectSameAsQt(QSize(64, 48), c.x1, c.y1, c.x2, c.y2);
}

// Lines of every kind at random: ends on pixel centres (as the turtle mostly
// draws), on the 1/64 grid the rasteriser works on, anywhere, and partly or
// wholly outside.
TEST(ThinLine, RandomLinesMatchQt) {
    std::mt19937_64 random(20261212);
    const QSize size(64, 48);
    std::uniform_real_distribution<double> span(-24, 88);
    std::uniform_int_distribution<int> cell(-8, 72), kind(0, 4), shortStep(-3, 3);
    for (int i = 0; i < 40000; ++i) {
        double c[4];
        switch (kind(random)) {
            case 0:
                for (double& v : c) v = cell(random) + 0.5;
                break;
            case 1:
                for (double& v : c) v = std::floor(span(random) * 64) / 64;
                break;
            case 2:
                for (double& v : c) v = span(random);
                break;
            case 3:  // short moves, as a spiral's first steps
                c[0] = span(random);
                c[1] = span(random);
                c[2] = c[0] + shortStep(random) + span(random) / 100;
                c[3] = c[1] + shortStep(random) + span(random) / 100;
                break;
            default:  // axis-aligned
                c[0] = c[2] = cell(random) + 0.5;
                c[1] = span(random);
                c[3] = span(random);
                if (i % 2) {
                    std::swap(c[0], c[1]);
                    std::swap(c[2], c[3]);
                }
                break;
        }
        ExpectSameAsQt(size, c[0], c[1], c[2], c[3]);
        if (HasFatalFailure()) return;
    }
}

TEST(ThinLine, LongLinesOnTheGameScreenMatchQt) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> x(-3, 803), y(-3, 603);
    for (int i = 0; i < 300; ++i) {
        ExpectSameAsQt(QSize(800, 600), x(random), y(random), x(random), y(random));
        if (HasFatalFailure()) return;
    }
}

}  // namespace

namespace {

// The turtle announces a line's pixels and sets them itself: they must be the
// pixels DrawLine sets, for lines anywhere, however far off the screen.
TEST(ThinLine, LinePixelsAreWhatDrawLineSets) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> near(-50, 850), far(-1e7, 1e7);
    const QSize size(800, 600);
    std::vector<int> room;
    for (int i = 0; i < 400; ++i) {
        auto coordinate = [&] { return i % 4 == 3 ? far(random) : near(random); };
        const QPointF from(coordinate(), coordinate()), to(coordinate(), coordinate());
        QImage drawn(size, QImage::Format_RGB32), set(size, QImage::Format_RGB32);
        drawn.fill(Black);
        set.fill(Black);
        DrawLine(drawn, from, to, 0x563412, 1);
        SetPixels(set, LinePixels(size, from, to, room), 0x563412);
        ASSERT_TRUE(drawn == set) << from.x() << "," << from.y() << " to " << to.x() << ","
                                  << to.y();
    }
    EXPECT_TRUE(LinePixels(size, QPointF(qInf(), 0), QPointF(5, 5), room).empty());
}

}  // namespace

namespace {

// Only 32-bit pixels are set directly; a surface of another format gets the
// painter's line and nothing written past its rows.
TEST(ThinLine, OtherFormatsAreDrawnByThePainter) {
    for (QImage::Format format : {QImage::Format_RGB16, QImage::Format_Grayscale8}) {
        QImage drawn(64, 48, format), painted(64, 48, format);
        drawn.fill(Qt::black);
        painted.fill(Qt::black);
        DrawLine(drawn, QPointF(2, 3), QPointF(60, 40), 0xFFFFFF, 1);
        QPainter painter(&painted);
        painter.setPen(QPen(QColor(Qt::white), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        painter.drawLine(QPointF(2.5, 3.5), QPointF(60.5, 40.5));
        painter.end();
        EXPECT_TRUE(drawn == painted) << format;
    }
}

}  // namespace
