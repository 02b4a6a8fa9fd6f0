// Two drawings compared pixel by pixel within MatchRadius, the background
// each drew on left out.
#include "tasks/drawing_match.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace ziglet {
namespace {

// Ink differs from Back and from the stripe colour, so a pixel set to Ink counts as drawn over
// either background.
constexpr QRgb Back = 0xFF102040;
constexpr QRgb Ink = 0xFFFF0000;

// In most tests a Blank() is both the drawing's base and its background, so only the pixels set on
// it afterwards differ from the background.
QImage Blank(QRgb colour = Back) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A background that is not one colour, as a picture's is.
QImage Striped() {
    // Stripes lie on rows 0, 3, 6 and so on, so (5, 3) below sits on a stripe and (6, 4) lies
    // between stripes.
    QImage image = Blank();
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, 0xFF30A030);
    return image;
}

// The image is taken by value, so the caller's image keeps its pixels.
QImage WithPixels(QImage image, std::initializer_list<QPoint> points) {
    for (const QPoint& p : points) image.setPixel(p, Ink);
    return image;
}

// offset moves the program's pixel away from the solution's; matched says whether the two should
// pair up.
struct NearCase {
    const char* name;
    QPoint offset;
    bool matched;
};

class NearTest : public testing::TestWithParam<NearCase> {};

// One pixel against one pixel this far away: the disc of radius 2.
TEST_P(NearTest, WithinTheRadius) {
    const NearCase& c = GetParam();
    const QPoint at(30, 20);
    // The arguments are the program's drawing, its background, the solution's drawing and its
    // background; (30, 20) keeps the whole disc inside the 60×40 image.
    const DrawingMatch match = CompareDrawings(WithPixels(Blank(), {at + c.offset}), Blank(),
                                               WithPixels(Blank(), {at}), Blank());
    EXPECT_EQ(match.drawn, 1);
    EXPECT_EQ(match.expected, 1);
    EXPECT_EQ(match.drawnMatched, c.matched ? 1 : 0);
    EXPECT_EQ(match.expectedMatched, c.matched ? 1 : 0);
}

// Distances trace the disc: (1, 1) is about 1.41 and matches, (2, 1) is about 2.24 and (-2, -2)
// about 2.83 and do not, and the straight offsets match up to 2; the counts are the same both
// ways.
const NearCase NearCases[] = {
    {"Same", {0, 0}, true},           {"TwoLeft", {-2, 0}, true},    {"TwoDown", {0, 2}, true},
    {"OneDiagonal", {1, 1}, true},    {"ThreeRight", {3, 0}, false}, {"KnightsMove", {2, 1}, false},
    {"TwoDiagonal", {-2, -2}, false}, {"ThreeUp", {0, -3}, false},
};

// Each case's name becomes its test's suffix, so a name may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Offsets, NearTest, testing::ValuesIn(NearCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingMatchTest, OnlyPixelsThatDifferFromTheirOwnBackgroundCount) {
    // One run drew on stripes, the other on plain colour: the same line on each.
    QImage striped = Striped(), plain = Blank(0xFF000000);
    QPainter(&striped).fillRect(10, 10, 20, 1, Ink);
    QPainter(&plain).fillRect(10, 10, 20, 1, Ink);
    // Each drawing is measured against its own background, so the stripes, which differ from the
    // plain black, do not count as drawn; row 10 is not a stripe row (10 mod 3 is 1), so all 20
    // line pixels count on both sides.
    const DrawingMatch match = CompareDrawings(striped, Striped(), plain, Blank(0xFF000000));
    EXPECT_EQ(match.drawn, 20);
    EXPECT_EQ(match.expected, 20);
    EXPECT_DOUBLE_EQ(match.DrawnPercent(), 100);
    EXPECT_DOUBLE_EQ(match.ExpectedPercent(), 100);
}

TEST(DrawingMatchTest, NothingDrawnOnEitherSideIsAMatch) {
    // With nothing drawn on either side both shares are 100, not a division of zero by zero.
    const DrawingMatch match = CompareDrawings(Striped(), Striped(), Blank(), Blank());
    EXPECT_EQ(match.drawn + match.expected, 0);
    EXPECT_DOUBLE_EQ(match.DrawnPercent(), 100);
    EXPECT_DOUBLE_EQ(match.ExpectedPercent(), 100);
}

TEST(DrawingMatchTest, ARunThatNeverStartedDrewNothing) {
    // Empty images stand for a run that drew nothing: 0 drawn, neither of the solution's 2 pixels
    // matched, and the difference picture still takes the other drawing's size.
    const DrawingMatch match =
        CompareDrawings(QImage(), QImage(), WithPixels(Blank(), {{3, 3}, {50, 30}}), Blank());
    EXPECT_EQ(match.drawn, 0);
    EXPECT_EQ(match.expected, 2);
    EXPECT_EQ(match.expectedMatched, 0);
    EXPECT_EQ(match.difference.size(), Blank().size());
}

TEST(DrawingMatchTest, ExtraAndMissingPixelsCountAndShowInTheirColours) {
    // Both draw a line; the program adds one far pixel and leaves out one the solution has.
    QImage program = Blank(), solution = Blank();
    QPainter(&program).fillRect(5, 5, 40, 1, Ink);
    QPainter(&solution).fillRect(5, 5, 40, 1, Ink);
    program.setPixel(50, 35, Ink);
    solution.setPixel(5, 35, Ink);
    const DrawingMatch match = CompareDrawings(program, Blank(), solution, Blank());
    // Each side has the 40 line pixels plus one lone pixel far from the other side's ink, so 40 of
    // 41 match, about 97.56 percent.
    EXPECT_EQ(match.drawn, 41);
    EXPECT_EQ(match.drawnMatched, 40);
    EXPECT_EQ(match.expected, 41);
    EXPECT_EQ(match.expectedMatched, 40);
    EXPECT_NEAR(match.DrawnPercent(), 100.0 * 40 / 41, 1e-9);
    const QImage& d = match.difference;
    ASSERT_EQ(d.size(), program.size());
    // The difference picture shows extra pixels in blue, missing ones in red, matched ones in grey
    // and untouched ones in white.
    EXPECT_EQ(d.pixel(50, 35), qRgb(30, 90, 230));   // extra
    EXPECT_EQ(d.pixel(5, 35), qRgb(220, 30, 30));    // missing
    EXPECT_EQ(d.pixel(20, 5), qRgb(170, 170, 170));  // matched
    EXPECT_EQ(d.pixel(20, 20), qRgb(255, 255, 255));
}

TEST(DrawingMatchTest, APixelOnTheEdgeMatchesItsNeighbourAcrossNoEdge) {
    // In row-major order (59, 0) and (0, 1) are neighbouring pixels, yet they lie 59 columns
    // apart, so they must not match.
    const DrawingMatch match = CompareDrawings(WithPixels(Blank(), {{59, 0}}), Blank(),
                                               WithPixels(Blank(), {{0, 1}}), Blank());
    EXPECT_EQ(match.drawnMatched, 0);
    EXPECT_EQ(match.expectedMatched, 0);
}

TEST(DrawnLayerTest, KeepsWhatWasDrawnOverAStripedBackgroundAndClearsTheRest) {
    const QImage drawn = WithPixels(Striped(), {{5, 3}, {6, 4}});
    // DrawnLayer keeps pixels that differ from the background, opaque, and makes the rest
    // transparent; exactly the 2 Ink pixels stay opaque.
    const QImage layer = DrawnLayer(drawn, Striped());
    ASSERT_EQ(layer.size(), drawn.size());
    int opaque = 0;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y))) ++opaque;
    EXPECT_EQ(opaque, 2);
    EXPECT_EQ(layer.pixel(5, 3), Ink);  // drawn over a stripe
    EXPECT_EQ(layer.pixel(6, 4), Ink);
    // With no background at all everything counts as drawn.
    EXPECT_EQ(qAlpha(DrawnLayer(Blank(), QImage()).pixel(0, 0)), 255);
}

}  // namespace
}  // namespace ziglet
