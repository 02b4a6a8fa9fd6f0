// The turtle: movement with wrapping at the screen edges, the pen, colours,
// dots and the brightness sensor. Trails are drawn into the back buffer.
// Arguments arrive as numbers; the commands written with expressions are in
// interp/drawing_arguments.h.
#pragma once

#include <array>

#include "core/stage.h"

namespace ziglet {

// Radians per degree of every turtle and picture heading: 3.1415927 / 180,
// not the exact value, so that positions come out as programs expect them.
constexpr double DegreeToRadian = 0.01745329277777778;

// The colours of "цвет 0" to "цвет 15", as 0x00BBGGRR.
inline constexpr std::array<unsigned, 16> StandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

void TurtleReset(Stage& stage);
void TurtleForward(Stage& stage, double distance);
void TurtleBack(Stage& stage, double distance);
void TurtleTurnLeft(Stage& stage, double degrees);
void TurtleTurnRight(Stage& stage, double degrees);
void TurtleSetX(Stage& stage, double x);
void TurtleSetY(Stage& stage, double y);
void TurtleSetHeading(Stage& stage, double degrees);
// Moves the centre to (x, y), drawing with the pen down, wrapped as any move.
void TurtleMoveTo(Stage& stage, double x, double y);
void TurtleHome(Stage& stage);
void TurtleSetColour(Stage& stage, unsigned colour);  // 0x00BBGGRR
void TurtlePenWidth(Stage& stage, long long width);
void TurtlePenUp(Stage& stage);
void TurtlePenDown(Stage& stage);
// A dot of the pen's width and colour on pixel (x, y).
void TurtleDot(Stage& stage, long long x, long long y);
// Brightness of the back buffer at the pixel, 0 (black) to 100 (white).
int TurtleSensor(Stage& stage, long long x, long long y);
double NormaliseAngle(double degrees);

}  // namespace ziglet
