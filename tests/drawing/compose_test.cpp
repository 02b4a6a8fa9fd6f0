/*
 * Checks frame composition on a made-up stage. The fixture builds a 36-frame turtle sheet of
 * distinct colours, fills the back buffer with a blue that the sheet lacks, and puts the turtle
 * row at 388, 288. Compose copies the back buffer to the game image and then ORs the sprites onto
 * it; Screen reads the result. The tests cover frame choice by heading, clipping, hidden or
 * fileless rows, other image formats, and an unreadable position.
 */
#include "drawing/compose.h"

#include <gtest/gtest.h>

#include "interp/frame.h"
#include "support/fake_host.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {

// Only blue is set, and the frame colours have no blue, so OR-ing shows both: frame 0 over Back
// reads (4, 0x10, 0x80).
constexpr QRgb Back = qRgb(0, 0, 0x80);

// The colour of frame n of the test sheet.
QRgb FrameColour(int n) {
    // Red grows with n, from 4 for frame 0 to 144 for frame 35, so every frame's colour is
    // distinct.
    return qRgb(4 * (n + 1), 0x10, 0);
}

class ComposeTest : public ::testing::Test {
protected:
    FakeHost host;
    // Declared after host, so host is constructed first, before m takes it.
    Machine m{host};

    void SetUp() override {
        // Each frame one colour, with a black corner so that OR-ing shows.
        m.stage.turtleSheet = QImage(432, 48, QImage::Format_RGB32);
        // 18 cells of 24 pixels per row, 2 rows: frame 17 starts at (408, 0) and frame 18 at (0,
        // 24).
        for (int n = 0; n < 36; ++n) {
            const int x = 24 * (n % 18), y = 24 * (n / 18);
            for (int j = 0; j < 24; ++j)
                for (int i = 0; i < 24; ++i)
                    m.stage.turtleSheet.setPixel(x + i, y + j,
                                                 i < 3 && j < 3 ? 0u : FrameColour(n));
        }
        m.stage.backBuffer.Fill(Back);
        PictureRow& turtle = m.stage.pictures[0];
        turtle.file = U("turtle.bmp");
        // The turtle sprite then covers x 388 to 411 and y 288 to 311.
        turtle.x = U("388");
        turtle.y = U("288");
    }

    // Adds picture rows shown at (x, y), filled with `colour`.
    int AddPicture(const QString& x, const QString& y, QRgb colour, int size = 64) {
        PictureRow row;
        row.name = U("p") + QString::number(m.stage.PictureCount() + 1);
        row.file = U("p.bmp");
        row.x = x;
        row.y = y;
        row.width = row.height = QString::number(size);
        // Row 0 is the turtle, so after the push PictureCount() equals the new row's index: the
        // first added picture gets index 1.
        m.stage.pictures.push_back(row);
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(colour);
        // Sprites stay the same length as pictures, so a sprite's index is its row's index.
        m.stage.sprites.resize(m.stage.pictures.size());
        m.stage.sprites.back() = image;
        return m.stage.PictureCount();
    }

    void Compose() {
        // Copying first puts back what sprites of the previous frame covered, as
        // SpritesLeaveNoTrace checks.
        CopyBackBuffer(m.stage);
        DrawSprites(m.stage);
    }
    QRgb Screen(int x, int y) const { return m.stage.game.pixel(x, y); }
};

// The frame is the heading divided by 10 and rounded down, modulo 36: 185.5 gives 18 and 360 gives
// 0.
TEST(TurtleFrame, FollowsTheHeadingInStepsOfTenDegrees) {
    const struct {
        double heading;
        int frame;
    } cases[] = {{0, 0},    {9.99, 0},   {10, 1},   {175, 17},     {179.999, 17},
                 {180, 18}, {185.5, 18}, {359, 35}, {359.999, 35}, {360, 0}};
    for (const auto& c : cases) EXPECT_EQ(TurtleFrame(c.heading), c.frame) << c.heading;
}

TEST_F(ComposeTest, DrawsTheTurtleFrameOfItsHeadingOredOntoTheBackBuffer) {
    for (const auto& [heading, frame] :
         {std::pair{0.0, 0}, {175.0, 17}, {180.0, 18}, {359.0, 35}}) {
        m.stage.turtle.heading = heading;
        Compose();
        SCOPED_TRACE(heading);
        // (400, 300) lies inside the sprite at 388 to 411; (388, 288) falls in the black 3 by 3
        // corner, so it shows only Back.
        EXPECT_EQ(Screen(400, 300), FrameColour(frame) | Back);
        EXPECT_EQ(Screen(411, 311), FrameColour(frame) | Back);  // the sprite's last pixel
        EXPECT_EQ(Screen(388, 288), Back);                       // a black sprite pixel
        EXPECT_EQ(Screen(391, 291), FrameColour(frame) | Back);
        EXPECT_EQ(Screen(412, 300), Back);
        EXPECT_EQ(Screen(400, 312), Back);
    }
}

// Moved to (100, 50), the turtle covers y 50 to 73, so (110, 74) is below it. The picture moved
// from x 600 to 0 must be gone from (610, 410).
TEST_F(ComposeTest, SpritesLeaveNoTrace) {
    Compose();
    m.stage.pictures[0].x = U("100");
    m.stage.pictures[0].y = U("50.5");  // rounds to 50
    const int p = AddPicture(U("600"), U("400"), qRgb(0x20, 0, 0));
    Compose();
    EXPECT_EQ(Screen(400, 300), Back);
    EXPECT_EQ(Screen(110, 60), FrameColour(0) | Back);
    EXPECT_EQ(Screen(110, 74), Back);
    m.stage.pictures[p].x = U("0");
    Compose();
    EXPECT_EQ(Screen(610, 410), Back);
    EXPECT_EQ(Screen(10, 410), qRgb(0x20, 0, 0x80));
}

TEST_F(ComposeTest, SkipsHiddenSpritesAndSpritesWithoutAFile) {
    AddPicture(U("10"), U("10"), qRgb(0x20, 0x20, 0));
    const int hidden = AddPicture(U("100"), U("10"), qRgb(0x20, 0x20, 0));
    const int noFile = AddPicture(U("200"), U("10"), qRgb(0x20, 0x20, 0));
    m.stage.pictures[hidden].visible = U("0");
    m.stage.pictures[noFile].file.clear();
    m.stage.pictures[0].visible = U("0");
    m.stage.backBuffer.ForDot(400, 300, 1)
        .setPixel(400, 300, qRgb(1, 2, 3));  // a trail under the hidden turtle
    Compose();
    EXPECT_EQ(Screen(20, 20), qRgb(0x20, 0x20, 0x80));
    EXPECT_EQ(Screen(110, 20), Back);
    EXPECT_EQ(Screen(210, 20), Back);
    EXPECT_EQ(Screen(400, 300), qRgb(1, 2, 3));
    EXPECT_EQ(Screen(401, 301), Back);
}

TEST_F(ComposeTest, DrawsPicturesInTheirStoredSizeClippedByTheScreen) {
    // From x -10 the 64-pixel picture covers columns 0 to 53 on screen, and from y 590 only rows
    // 590 to 599.
    const int p = AddPicture(U("-10"), U("590"), qRgb(0, 0x40, 0));
    const QRgb lit = qRgb(0, 0x40, 0x80);
    Compose();
    EXPECT_EQ(Screen(0, 590), lit);
    EXPECT_EQ(Screen(53, 599), lit);
    EXPECT_EQ(Screen(54, 599), Back);
    EXPECT_EQ(Screen(0, 589), Back);
    m.stage.pictures[p].x = U("700");
    m.stage.pictures[p].y = U("100");
    m.stage.pictures[p].width = U("10");
    m.stage.pictures[p].height = U("300");  // more than the image: only the image is drawn
    Compose();
    // Width 10 at x 700 covers 700 to 709, and the 64-pixel image ends at row 163, not at 100 +
    // 300.
    EXPECT_EQ(Screen(709, 163), lit);
    EXPECT_EQ(Screen(710, 110), Back);
    EXPECT_EQ(Screen(705, 164), Back);
    m.stage.pictures[p].x = U("790");
    Compose();
    EXPECT_EQ(Screen(799, 120), lit);
}

TEST_F(ComposeTest, ImagesOfOtherFormatsAreDrawnToo) {
    // Colour index 0 is black, so (0, 0) shows only Back; the other pixels OR (0x30, 0, 0) onto
    // it.
    const int p = AddPicture(U("0"), U("0"), 0);
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(0x30, 0, 0)});
    indexed.fill(1);
    indexed.setPixel(0, 0, 0);
    m.stage.sprites[p] = indexed;
    m.stage.pictures[p].width = m.stage.pictures[p].height = U("4");
    Compose();
    EXPECT_EQ(Screen(0, 0), Back);
    EXPECT_EQ(Screen(3, 3), qRgb(0x30, 0, 0x80));
}

TEST_F(ComposeTest, AnUnreadablePositionEndsTheFrameQuietly) {
    m.run.screenReady = true;
    m.stage.backBuffer.ForDot(5, 5, 1).setPixel(5, 5, qRgb(9, 9, 9));
    m.stage.pictures[0].x = U("1E+20");  // no 32-bit integer
    // The back buffer still reaches the screen, but the turtle is not drawn and no message
    // appears.
    ComposeFrame(m);
    EXPECT_EQ(Screen(5, 5), qRgb(9, 9, 9));
    EXPECT_EQ(Screen(400, 300), Back);
    EXPECT_TRUE(host.messages.isEmpty());
}

}  // namespace
