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
void StoreSpriteX(Machine& m) {
    m.stage.pictures.TurtleMovedAcross(m.stage.turtle.x);
}
void StoreSpriteY(Machine& m) {
    m.stage.pictures.TurtleMovedDown(m.stage.turtle.y);
}

// A line of the turtle's pen on the back buffer, announced first.
void PenLine(Machine& m, QPointF from, QPointF to) {
    const TurtleState& t = m.stage.turtle;
    const bool thin = t.penWidth <= 1 && m.stage.backBuffer.image().depth() == 32;
    // Thin lines, nearly all of them, announce just the pixels they set to a
    // screen that keeps what they cover.
    if (thin && m.stage.backBuffer.PixelsWatched()) {
        const std::span<const int> pixels =
            LinePixels(m.stage.backBuffer.image().size(), from, to, m.stage.linePixels);
        SetPixels(m.stage.backBuffer.ForPixels(pixels), pixels, t.drawColour);
        return;
    }
    // The same pixels in one pass; a thin line is clipped as one of width 1.
    const int width = thin ? 1 : t.penWidth;
    DrawLine(m.stage.backBuffer.ForLine(from, to, width), from, to, t.drawColour, width);
}

void MoveTurtleTo(Machine& m, double ex, double ey) {
    TurtleState& t = m.stage.turtle;
    if (t.penDown) {
        PenLine(m, {t.x, t.y}, {ex, ey});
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
            PenLine(m, {t.x + dx, t.y + dy}, {ex, ey});
        }
    }
    // Each coordinate wraps once at most; a position exactly on an edge stays.
    t.x = ex;
    t.y = ey;
    if (ex > W) t.x = ex - W;
    if (ey > H) t.y = ey - H;
    if (t.x < 0) t.x += W;
    if (t.y < 0) t.y += H;
    StoreSpriteX(m);
    StoreSpriteY(m);
}

}  // namespace

void TurtleReset(Machine& m) {
    m.stage.turtle = TurtleState{};  // the row keeps where the turtle was
    m.stage.printLine = 0;
}

void TurtleForward(Machine& m, double d) {
    const TurtleState& t = m.stage.turtle;
    MoveTurtleTo(m, t.x + std::sin(t.heading * DegreeToRadian) * d,
                 t.y - std::cos(t.heading * DegreeToRadian) * d);
}

void TurtleBack(Machine& m, double d) {
    const TurtleState& t = m.stage.turtle;
    MoveTurtleTo(m, t.x - std::sin(t.heading * DegreeToRadian) * d,
                 t.y + std::cos(t.heading * DegreeToRadian) * d);
}

void TurtleTurnLeft(Machine& m, double d) {
    m.stage.turtle.heading = NormaliseAngle(m.stage.turtle.heading - d);
}

void TurtleTurnRight(Machine& m, double d) {
    m.stage.turtle.heading = NormaliseAngle(m.stage.turtle.heading + d);
}

void TurtleSetHeading(Machine& m, double d) {
    m.stage.turtle.heading = NormaliseAngle(d);
}

void TurtleSetX(Machine& m, double v) {
    m.stage.turtle.x = v > W ? v - W : v;
    if (m.stage.turtle.x < 0) m.stage.turtle.x += W;
    StoreSpriteX(m);
}

void TurtleSetY(Machine& m, double v) {
    m.stage.turtle.y = v > H ? v - H : v;
    if (m.stage.turtle.y < 0) m.stage.turtle.y += H;
    StoreSpriteY(m);
}

void TurtleMoveTo(Machine& m, double x, double y) {
    MoveTurtleTo(m, x, y);
}

void TurtleDot(Machine& m, long long x, long long y) {
    DrawDot(m.stage.backBuffer.ForDot(x, y, m.stage.turtle.penWidth), x, y,
            m.stage.turtle.penColour, m.stage.turtle.penWidth);
}

void TurtleSetColour(Machine& m, unsigned colour) {
    m.stage.turtle.penColour = colour;
    m.stage.turtle.drawColour = colour;
}

void TurtleHome(Machine& m) {
    m.stage.turtle.heading = 0;
    m.stage.turtle.x = W / 2;
    m.stage.turtle.y = H / 2;
    StoreSpriteX(m);
    StoreSpriteY(m);
}

void TurtlePenWidth(Machine& m, long long w) {
    if (w > 0) m.stage.turtle.penWidth = int(std::min(w, WidestPen));
}

void TurtlePenUp(Machine& m) {
    m.stage.turtle.penDown = false;
}

void TurtlePenDown(Machine& m) {
    m.stage.turtle.penDown = true;
}

int TurtleSensor(Machine& m, long long x, long long y) {
    const int p = ReadPixel(m.stage.backBuffer, x, y);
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
