#include "drawing/turtle.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/turtle_row.h"
#include "drawing/surface.h"

namespace ziglet {

namespace {

// Widths beyond this cover the screen from anywhere near it; larger ones
// would only make the painter slow.
constexpr long long WidestPen = 32767;

constexpr double W = ScreenWidth;
constexpr double H = ScreenHeight;

// The sprite's corner follows the centre: columns 3 and 4 of the turtle's row,
// written when read (PictureTable).
void StoreSpriteX(Stage& stage) {
    stage.pictures.TurtleMovedAcross(stage.turtle.x);
}
void StoreSpriteY(Stage& stage) {
    stage.pictures.TurtleMovedDown(stage.turtle.y);
}

// A line of the turtle's pen on the back buffer, announced first.
void PenLine(Stage& stage, QPointF from, QPointF to) {
    const TurtleState& t = stage.turtle;
    const bool thin = t.penWidth <= 1 && stage.backBuffer.image().depth() == 32;
    // Thin lines, nearly all of them, announce just the pixels they set to a
    // screen that keeps what they cover.
    if (thin && stage.backBuffer.PixelsWatched()) {
        const std::span<const int> pixels =
            LinePixels(stage.backBuffer.image().size(), from, to, stage.linePixels);
        SetPixels(stage.backBuffer.ForPixels(pixels), pixels, t.drawColour);
        return;
    }
    // The same pixels in one pass; a thin line is clipped as one of width 1.
    const int width = thin ? 1 : t.penWidth;
    DrawLine(stage.backBuffer.ForLine(from, to, width), from, to, t.drawColour, width);
}

void MoveTurtleTo(Stage& stage, double ex, double ey) {
    TurtleState& t = stage.turtle;
    if (t.penDown) {
        PenLine(stage, {t.x, t.y}, {ex, ey});
        // The part of the line beyond an edge comes back in at the opposite one.
        // Each test looks at the move as it was, not at what an earlier one shifted.
        double dx = 0, dy = 0;
        if (ey > H) dy = -H;
        if (ey < 0) dy = H;
        if (ex > W) dx = -W;
        if (ex < 0) dx = W;
        if (dx != 0 || dy != 0) {
            ex += dx;
            ey += dy;
            PenLine(stage, {t.x + dx, t.y + dy}, {ex, ey});
        }
    }
    // Each coordinate wraps once at most; a position exactly on an edge stays.
    t.x = ex;
    t.y = ey;
    if (ex > W) t.x = ex - W;
    if (ey > H) t.y = ey - H;
    if (t.x < 0) t.x += W;
    if (t.y < 0) t.y += H;
    StoreSpriteX(stage);
    StoreSpriteY(stage);
}

}  // namespace

void TurtleReset(Stage& stage) {
    stage.turtle = TurtleState{};  // the row keeps where the turtle was
    stage.printLine = 0;
}

void TurtleForward(Stage& stage, double d) {
    const TurtleState& t = stage.turtle;
    MoveTurtleTo(stage, t.x + std::sin(t.heading * DegreeToRadian) * d,
                 t.y - std::cos(t.heading * DegreeToRadian) * d);
}

void TurtleBack(Stage& stage, double d) {
    const TurtleState& t = stage.turtle;
    MoveTurtleTo(stage, t.x - std::sin(t.heading * DegreeToRadian) * d,
                 t.y + std::cos(t.heading * DegreeToRadian) * d);
}

void TurtleTurnLeft(Stage& stage, double d) {
    stage.turtle.heading = NormaliseAngle(stage.turtle.heading - d);
}

void TurtleTurnRight(Stage& stage, double d) {
    stage.turtle.heading = NormaliseAngle(stage.turtle.heading + d);
}

void TurtleSetHeading(Stage& stage, double d) {
    stage.turtle.heading = NormaliseAngle(d);
}

void TurtleSetX(Stage& stage, double v) {
    stage.turtle.x = v > W ? v - W : v;
    if (stage.turtle.x < 0) stage.turtle.x += W;
    StoreSpriteX(stage);
}

void TurtleSetY(Stage& stage, double v) {
    stage.turtle.y = v > H ? v - H : v;
    if (stage.turtle.y < 0) stage.turtle.y += H;
    StoreSpriteY(stage);
}

void TurtleMoveTo(Stage& stage, double x, double y) {
    MoveTurtleTo(stage, x, y);
}

void TurtleDot(Stage& stage, long long x, long long y) {
    DrawDot(stage.backBuffer.ForDot(x, y, stage.turtle.penWidth), x, y, stage.turtle.penColour,
            stage.turtle.penWidth);
}

void TurtleSetColour(Stage& stage, unsigned colour) {
    stage.turtle.penColour = colour;
    stage.turtle.drawColour = colour;
}

void TurtleHome(Stage& stage) {
    stage.turtle.heading = 0;
    stage.turtle.x = W / 2;
    stage.turtle.y = H / 2;
    StoreSpriteX(stage);
    StoreSpriteY(stage);
}

void TurtlePenWidth(Stage& stage, long long w) {
    if (w > 0) stage.turtle.penWidth = int(std::min(w, WidestPen));
}

void TurtlePenUp(Stage& stage) {
    stage.turtle.penDown = false;
}

void TurtlePenDown(Stage& stage) {
    stage.turtle.penDown = true;
}

int TurtleSensor(Stage& stage, long long x, long long y) {
    const int p = ReadPixel(stage.backBuffer, x, y);
    // Integer divisions towards zero, low bytes of the two's complement value,
    // so a point outside (-1) reads as red 255 and gives 33.
    const int r = p & 0xFF, g = (p / 256) & 0xFF, b = (p / 65536) & 0xFF;
    const long long a = RoundHalfEven((r + g + b) / 3.0);
    return int(RoundHalfEven(a * 100 / 255.0));
}

double NormaliseAngle(double a) {
    if (!std::isfinite(a)) return 0;
    // fmod is exact, as whole turns taken off one by one would be; adding 0
    // turns the -0 of -360 into 0.
    a = std::fmod(a, 360.0) + 0.0;
    if (a < 0) a += 360;
    // A tiny negative angle plus 360 rounds to 360 itself, which is 0.
    return a >= 360 ? 0 : a;
}

}  // namespace ziglet
