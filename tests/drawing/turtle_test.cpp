#include "drawing/turtle.h"

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/turtle_row.h"
#include "drawing/surface.h"
#include "interp/drawing_arguments.h"
#include "support/fake_host.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {

constexpr unsigned Blue = 0xFF0000;  // the pen after a reset, 0x00BBGGRR

class TurtleTest : public ::testing::Test {
protected:
    FakeHost host;
    Machine m{host};

    void SetUp() override {
        TurtleReset(m.stage);
        m.run.running = true;
        m.run.currentLine = 7;
    }
    void Put(double x, double y, double heading, bool penDown = true) {
        m.stage.turtle.x = x;
        m.stage.turtle.y = y;
        m.stage.turtle.heading = heading;
        m.stage.turtle.penDown = penDown;
    }
    // Compared against int(Blue) and plain colour numbers, so ReadPixel gives colours in the pen's
    // 0x00BBGGRR order.
    int Pixel(int x, int y) const { return ReadPixel(m.stage.backBuffer, x, y); }
    // Counts pen-coloured pixels over the whole screen, so a count of zero proves a command drew
    // nowhere at all.
    int BluePixels() const {
        int n = 0;
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) n += Pixel(x, y) == int(Blue);
        return n;
    }
};

TEST_F(TurtleTest, MovesAndWrapsOnceAtEachEdge) {
    const struct {
        double x, y, heading;
        bool penDown;
        double distance;  // negative: "назад"
        // The expected end: for (100, 300) facing 90 by 1600 the end is 1700; with the pen up it
        // wraps once to 900, with the pen down it shifts twice to 100.
        double ex, ey;
    } cases[] = {
        {400, 300, 0, true, 100, 400, 200},
        {400, 200, 90, true, 100, 500, 200.0000023205},   // cos 90° is not quite 0
        {400, 300, 180, true, 100, 399.9999953590, 400},  // nor is sin 180°
        {400, 300, 0, true, -100, 400, 400},
        {400, 300, 90, true, -50, 350, 299.9999988397},
        {780, 300, 90, true, 50, 30, 300.0000011603},  // off the right edge
        {780, 300, 90, false, 50, 30, 300.0000011603},
        {20, 300, 270, true, 50, 770, 299.9999965192},  // off the left edge
        {20, 300, 270, false, 50, 770, 299.9999965192},
        {400, 10, 0, true, 30, 400, 580},  // off the top
        {400, 10, 0, false, 30, 400, 580},
        {400, 590, 180, true, 30, 399.9999986077, 20},  // off the bottom
        {400, 590, 180, false, 30, 399.9999986077, 20},
        {100, 300, 90, false, 1600, 900, 300.0000371282},  // pen up: one wrap, outside the screen
        {100, 300, 90, true, 1600, 100, 300.0000371282},   // pen down: the end shifts twice
        {400, 590, 180, false, 1300, 399.9999396667, 1290},
    };
    for (const auto& c : cases) {
        Put(c.x, c.y, c.heading, c.penDown);
        if (c.distance >= 0)
            TurtleForward(m.stage, c.distance);
        else
            TurtleBack(m.stage, -c.distance);
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " heading " << c.heading << " pen "
                                        << c.penDown << " by " << c.distance);
        EXPECT_NEAR(m.stage.turtle.x, c.ex, 1e-9);
        EXPECT_NEAR(m.stage.turtle.y, c.ey, 1e-9);
        // The row holds the sprite's corner 12 pixels left of and above the turtle as trimmed
        // text: (780, 300) facing 90 by 50 ends at 830, wraps to 30, and the row's x reads 18.
        EXPECT_EQ(TurtleRow(m.stage).x, TrimmedNumberText(m.stage.turtle.x - 12));
        EXPECT_EQ(TurtleRow(m.stage).y, TrimmedNumberText(m.stage.turtle.y - 12));
    }
}

TEST_F(TurtleTest, StraightMovesAreExact) {
    TurtleForward(m.stage, 100);
    // Compared exactly, not within a tolerance: a move along heading 0 must leave x at 400 with no
    // sine or cosine error.
    EXPECT_EQ(m.stage.turtle.x, 400);
    EXPECT_EQ(m.stage.turtle.y, 200);
    EXPECT_EQ(TurtleRow(m.stage).x, U("388"));
    EXPECT_EQ(TurtleRow(m.stage).y, U("188"));
}

TEST_F(TurtleTest, DrawsTheLineAndItsWrappedRest) {
    Put(780, 300, 90);
    TurtleForward(m.stage, 50);
    // From 780 the line reaches 799, which is 20 pixels, then goes on from 0 to 30, which is 31
    // more; hence the 20 + 31 count below.
    for (int x : {780, 790, 799, 0, 10, 30}) EXPECT_EQ(Pixel(x, 300), int(Blue)) << x;
    for (int x : {779, 31, 60}) EXPECT_EQ(Pixel(x, 300), 0) << x;
    EXPECT_EQ(Pixel(790, 299), 0);
    EXPECT_EQ(Pixel(790, 301), 0);
    EXPECT_EQ(BluePixels(), 20 + 31);
}

TEST_F(TurtleTest, PenUpDrawsNothing) {
    Put(780, 300, 90, false);
    TurtleForward(m.stage, 50);
    TurtleBack(m.stage, 200);
    // Place moves along a line as well, so with the pen up it must draw nothing too.
    TurtlePlace(m, U("10, 10"));
    EXPECT_EQ(BluePixels(), 0);
    TurtlePenDown(m.stage);
    TurtleHome(m.stage);  // moves without drawing, whatever the pen
    TurtleSetX(m.stage, 100);
    TurtleSetY(m.stage, 100);
    EXPECT_EQ(BluePixels(), 0);
}

TEST_F(TurtleTest, WideLinesAreCentredOnTheTrail) {
    TurtlePenWidth(m.stage, 3);
    Put(100, 300, 90);
    TurtleForward(m.stage, 100);
    // A width of 3 covers the trail's own row and one row on either side.
    for (int y : {299, 300, 301}) EXPECT_EQ(Pixel(150, y), int(Blue)) << y;
    for (int y : {298, 302}) EXPECT_EQ(Pixel(150, y), 0) << y;
}

TEST_F(TurtleTest, HugeMovesAreClippedAndDoNotHang) {
    TurtlePenWidth(m.stage, 40);
    Put(400, 300, 45);
    // Distances of 1e15 and 1e300 check that clipping bounds the work; the starting pixel still
    // gets ink.
    TurtleForward(m.stage, 1e15);
    TurtleBack(m.stage, 1e300);
    EXPECT_EQ(Pixel(400, 300), int(Blue));
}

TEST_F(TurtleTest, TurnsKeepTheHeadingBetween0And360) {
    const struct {
        double start;
        char how;  // r right, l left, s set
        double angle, expected;
    } cases[] = {
        {0, 'l', 90, 270},   {0, 'r', 720, 0},
        {0, 'r', -450, 270}, {0, 'l', 0.5, 359.5},
        {350, 'r', 20, 10},  {10, 'l', 370, 0},
        {0, 's', 725, 5},    {0, 's', -360, 0},
        {0, 's', -1e-20, 0}, {0, 's', 1e20, std::fmod(1e20, 360.0)},
    };
    for (const auto& c : cases) {
        m.stage.turtle.heading = c.start;
        if (c.how == 'r')
            TurtleTurnRight(m.stage, c.angle);
        else if (c.how == 'l')
            TurtleTurnLeft(m.stage, c.angle);
        else
            TurtleSetHeading(m.stage, c.angle);
        SCOPED_TRACE(testing::Message() << c.start << " " << c.how << " " << c.angle);
        // Exact equality, with the remainder taken like fmod: setting 725 gives 5, -360 gives 0,
        // and -1e-20 must give 0, neither a value just under 360 nor negative zero, which the
        // signbit check rules out.
        EXPECT_EQ(m.stage.turtle.heading, c.expected);
        EXPECT_FALSE(std::signbit(m.stage.turtle.heading));
        EXPECT_LT(m.stage.turtle.heading, 360);
    }
    EXPECT_EQ(m.stage.turtle.x, 400);  // turning never moves
    EXPECT_EQ(m.stage.turtle.y, 300);
}

TEST_F(TurtleTest, SetXAndSetYWrapOnceAndKeepTheSpriteRow) {
    const struct {
        double value, expected;
    } cases[] = {{250, 250}, {850, 50}, {-10, 790}, {1700, 900}, {-900, -100}, {0, 0}};
    for (const auto& c : cases) {
        // Each value wraps at most once: 850 gives 50 and -10 gives 790, but 1700 only reaches 900
        // and -900 only -100.
        TurtleSetX(m.stage, c.value);
        EXPECT_EQ(m.stage.turtle.x, c.expected) << c.value;
        EXPECT_EQ(TurtleRow(m.stage).x, TrimmedNumberText(c.expected - 12));
    }
    // The far edges themselves are kept: 800 and 600 do not wrap to 0.
    TurtleSetX(m.stage, 800);
    EXPECT_EQ(m.stage.turtle.x, 800);
    TurtleSetY(m.stage, 650);
    EXPECT_EQ(m.stage.turtle.y, 50);
    EXPECT_EQ(TurtleRow(m.stage).y, U("38"));
    TurtleSetY(m.stage, -10);
    EXPECT_EQ(m.stage.turtle.y, 590);
    TurtleSetY(m.stage, 600);
    EXPECT_EQ(m.stage.turtle.y, 600);
}

TEST_F(TurtleTest, HomeGoesBackToTheMiddleFacingUp) {
    Put(12.5, 40, 123);
    TurtleHome(m.stage);
    EXPECT_EQ(m.stage.turtle.x, 400);
    EXPECT_EQ(m.stage.turtle.y, 300);
    EXPECT_EQ(m.stage.turtle.heading, 0);
    EXPECT_EQ(TurtleRow(m.stage).x, U("388"));
    EXPECT_EQ(TurtleRow(m.stage).y, U("288"));
}

TEST_F(TurtleTest, ResetStartsAFreshTurtleAndLeavesTheRowAlone) {
    Put(1, 2, 3, false);
    // Colour, width and print line are changed first so that the reset visibly restores each;
    // pictures[0] is the turtle's row, which the reset must leave alone.
    TurtleColour(m, U("4"));
    TurtlePenWidth(m.stage, 7);
    m.stage.printLine = 5;
    m.stage.pictures[0].x = U("77");
    TurtleReset(m.stage);
    EXPECT_EQ(m.stage.turtle.x, 400);
    EXPECT_EQ(m.stage.turtle.y, 300);
    EXPECT_EQ(m.stage.turtle.heading, 0);
    EXPECT_TRUE(m.stage.turtle.penDown);
    EXPECT_EQ(m.stage.turtle.penColour, Blue);
    EXPECT_EQ(m.stage.turtle.drawColour, Blue);
    EXPECT_EQ(m.stage.turtle.penWidth, 1);
    EXPECT_EQ(m.stage.printLine, 0);
    EXPECT_EQ(m.stage.pictures[0].x, U("77"));
}

TEST_F(TurtleTest, ReadsPointsWithOrWithoutParentheses) {
    const struct {
        const char* argument;
        bool valid;
        double x, y;
    } cases[] = {
        {"150, 200", true, 150, 200},
        {" (150, 200) ", true, 150, 200},
        {"100, 100)", true, 100, 100},
        {"(100, 100", true, 100, 100},
        {"150 ,200", true, 150, 200},
        {"150.7, 20.5", true, 150, 20},  // the decimal comma drops the fractions
        {"-20.5, -3", true, -20, -3},
        {"150", false, 0, 0},
        {", 200", false, 0, 0},
        {"150,", false, 0, 0},
        {"150,   ", false, 0, 0},
        {"(10)", false, 0, 0},
        {"", false, 0, 0},
        {")", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Either parenthesis may be missing, but both numbers must be there, so a lone number, an
        // empty side or a trailing comma gives no point.
        const auto point = ParsePointArgument(m, U(c.argument));
        SCOPED_TRACE(c.argument);
        ASSERT_EQ(point.has_value(), c.valid);
        if (!point) continue;
        EXPECT_EQ(point->x(), c.x);
        EXPECT_EQ(point->y(), c.y);
    }
}

TEST_F(TurtleTest, PlaceMovesLikeAMove) {
    TurtlePlace(m, U(" (100, 100)"));
    EXPECT_EQ(m.stage.turtle.x, 100);
    EXPECT_EQ(m.stage.turtle.y, 100);
    EXPECT_EQ(m.stage.turtle.heading, 0);
    // (250, 200) is the midpoint of the line drawn from home at (400, 300) to (100, 100).
    EXPECT_EQ(Pixel(250, 200), int(Blue));  // on the line from (400, 300)
    TurtlePenUp(m.stage);
    // With the pen up, 1700 wraps once to 900; with it down, the same place wraps again to 100, as
    // a forward move would.
    TurtlePlace(m, U("1700, 300"));
    EXPECT_EQ(m.stage.turtle.x, 900);
    TurtlePenDown(m.stage);
    TurtlePlace(m, U("1700, 300"));
    EXPECT_EQ(m.stage.turtle.x, 100);
    TurtlePlace(m, U("800, 300"));
    EXPECT_EQ(m.stage.turtle.x, 800);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(TurtleTest, ReportsABadPlaceOrDotAndChangesNothing) {
    const struct {
        void (*command)(Machine&, const QString&);
        const char* argument;
        const char* message;
    } cases[] = {
        {TurtlePlace, " 100", "Ошибка в строке 7.\r\nМесто 100 задано неверно."},
        {TurtlePlace, " (10) ", "Ошибка в строке 7.\r\nМесто (10) задано неверно."},
        {TurtlePlace, "150,", "Ошибка в строке 7.\r\nМесто 150, задано неверно."},
        {TurtlePoint, " 10", "Ошибка в строке 7.\r\nМесто точки +10+ задано неверно."},
        {TurtlePoint, ", 5", "Ошибка в строке 7.\r\nМесто точки +, 5+ задано неверно."},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        m.run.running = true;
        // Copied before the command, so the checks below can show a failing command left the
        // position as it was.
        TurtleState before = m.stage.turtle;
        c.command(m, U(c.argument));
        // Place quotes its argument as written, while the dot's message wraps it in plus signs.
        EXPECT_EQ(host.messages, QStringList{U(c.message)});
        EXPECT_FALSE(m.run.running);
        EXPECT_EQ(m.stage.turtle.x, before.x);
        EXPECT_EQ(m.stage.turtle.y, before.y);
    }
    // None of the failing commands drew anything.
    EXPECT_EQ(BluePixels(), 0);
}

TEST_F(TurtleTest, SetsColoursFromThePaletteOrRgb) {
    const struct {
        const char* argument;
        unsigned colour;
    } cases[] = {
        {"0", 0x000000},
        {"1", 0x800000},
        {"4", 0x000080},
        {"6", 0x008080},
        {"7", 0xC0C0C0},
        {"12", 0x0000FF},
        {"14", 0x00FFFF},
        {"15", 0xFFFFFF},
        {" 2.9 ", 0x008000},  // comma drops .9
        {"rgb(1, 2, 3)", 0x030201},
        {"rgb 10,20,30", 0x1E140A},
        {"rgb(300, 0, 0)", 0x0000FF},
        {"rgb (0, 255.4, 1e9)", 0xFFFF00},
        {"rgb(-5, 0, 0)", 0x000000},
    };
    for (const auto& c : cases) {
        // Both colours start at a value no case produces, so each case must set both of them.
        m.stage.turtle.penColour = m.stage.turtle.drawColour = 0x123456;
        TurtleColour(m, U(c.argument));
        // The rgb parts land with red in the low byte and are clamped to 0..255: 300 gives 0xFF
        // red, -5 gives 0, and 1e9 gives 0xFF blue.
        EXPECT_EQ(m.stage.turtle.penColour, c.colour) << c.argument;
        EXPECT_EQ(m.stage.turtle.drawColour, c.colour) << c.argument;
    }
    // Palette indices outside 0 to 15 are ignored without a message, keeping the colour set just
    // before.
    for (const char* ignored : {"16", "-1", "100"}) {
        TurtleColour(m, U("4"));
        TurtleColour(m, U(ignored));
        EXPECT_EQ(m.stage.turtle.penColour, 0x000080u) << ignored;
    }
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(TurtleTest, ReportsAnRgbColourWithoutThreeParts) {
    for (const char* argument : {"rgb(250, 130)", "rgb(250)", "rgb(,1,2)", "rgb(1,2,)", "rgb"}) {
        host.messages.clear();
        m.run.running = true;
        TurtleColour(m, U(argument));
        // The message repeats the argument after its first three characters, so "rgb(250)" is
        // reported with "(250)" after "Цвет RGB".
        const QString written = U(argument).mid(3);
        EXPECT_EQ(host.messages, QStringList{U("Цвет RGB") + written + U(" задан неверно.")});
        EXPECT_FALSE(m.run.running);
        // The rejected colour leaves the reset's blue pen in place.
        EXPECT_EQ(m.stage.turtle.penColour, Blue);
    }
}

TEST_F(TurtleTest, IgnoresPenWidthsBelowOne) {
    TurtlePenWidth(m.stage, 4);
    TurtlePenWidth(m.stage, 0);
    TurtlePenWidth(m.stage, -3);
    EXPECT_EQ(m.stage.turtle.penWidth, 4);
    // A width that is too large is capped at 32767 rather than ignored.
    TurtlePenWidth(m.stage, 1LL << 40);
    EXPECT_EQ(m.stage.turtle.penWidth, 32767);
}

TEST_F(TurtleTest, DotsAreRoundAndUseThePenWidth) {
    const struct {
        int width;
        std::vector<const char*> rows;  // around (100, 100), from (97, 97)
    } cases[] = {
        {1, {".......", ".......", ".......", "...#...", ".......", ".......", "......."}},
        {2, {".......", ".......", ".......", "...##..", "...##..", ".......", "......."}},
        {3, {".......", ".......", "..###..", "..###..", "..###..", ".......", "......."}},
        {5, {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."}},
    };
    for (const auto& c : cases) {
        m.stage.backBuffer.Fill(Qt::black);
        TurtlePenWidth(m.stage, c.width);
        TurtlePenUp(m.stage);  // dots do not care about the pen
        TurtlePoint(m, U("100, 100"));
        for (int j = 0; j < 7; ++j) {
            QString row;
            // The 7 by 7 window spans 97 to 103 on each axis, so column i of row j is pixel (97 +
            // i, 97 + j); width 2 grows right and down from (100, 100).
            for (int i = 0; i < 7; ++i) row += Pixel(97 + i, 97 + j) == int(Blue) ? u'#' : u'.';
            EXPECT_EQ(row, U(c.rows[size_t(j)])) << "width " << c.width << " row " << j;
        }
    }
    // Dots are drawn without moving the turtle from home.
    EXPECT_EQ(m.stage.turtle.x, 400);
    EXPECT_EQ(m.stage.turtle.y, 300);
}

TEST_F(TurtleTest, DotsRoundTheirPlaceAndStopAtTheEdges) {
    TurtleColour(m, U("15"));
    TurtlePoint(m, U("10.4, 20.6"));  // through the decimal comma: (10, 20)
    EXPECT_EQ(Pixel(10, 20), 0xFFFFFF);
    TurtlePenWidth(m.stage, 9);
    // Width 9 reaches four pixels either side, so the dot at (0, 599) inks columns 0 to 4 and
    // leaves column 5 alone.
    TurtlePoint(m, U("0, 599"));
    TurtlePoint(m, U("-100, 5000"));
    EXPECT_EQ(Pixel(0, 599), 0xFFFFFF);
    EXPECT_EQ(Pixel(4, 599), 0xFFFFFF);
    EXPECT_EQ(Pixel(5, 599), 0);
}

TEST_F(TurtleTest, SensorReadsTheBrightnessOfTheBackBuffer) {
    const struct {
        QRgb pixel;
        int expected;
    } cases[] = {{qRgb(0, 0, 0), 0},    {qRgb(255, 255, 255), 100}, {qRgb(255, 0, 0), 33},
                 {qRgb(0, 0, 255), 33}, {qRgb(128, 128, 128), 50},  {qRgb(0x21, 0x29, 0x3F), 18},
                 {qRgb(2, 2, 3), 1}};
    // The results fit the rounded percentage of r + g + b out of 765: 0x21 + 0x29 + 0x3F = 137,
    // and 137 / 765 is 17.9 %, read as 18.
    for (const auto& c : cases) {
        m.stage.backBuffer.ForDot(5, 6, 1).setPixel(5, 6, c.pixel);
        EXPECT_EQ(TurtleSensor(m.stage, 5, 6), c.expected) << std::hex << c.pixel;
    }
    // Outside the buffer the pixel reads -1, whose low byte alone is 255.
    for (const auto& [x, y] : {std::pair{-1LL, 0LL}, {800LL, 0LL}, {0LL, 600LL}, {1LL << 40, 3LL}})
        EXPECT_EQ(TurtleSensor(m.stage, x, y), 33) << x << "," << y;
}

TEST_F(TurtleTest, SensorSeesAWhiteDotUnderTheTurtle) {
    // Before anything is drawn the sensor reads 0 at home; a white dot there then reads 100.
    EXPECT_EQ(TurtleSensor(m.stage, 400, 300), 0);
    TurtleColour(m, U("15"));
    TurtlePoint(m, U("400, 300"));
    EXPECT_EQ(TurtleSensor(m.stage, 400, 300), 100);
}

}  // namespace
