/*
 * Keeps the turtle's position, heading and pen in Machine's turtle state: moves add to x and y
 * from the heading, turns add or subtract degrees and fold the result with NormaliseAngle, and
 * setters write the fields directly.
 */
#include "graphics/turtle.h"

#include <cmath>

namespace ziglet {

void TurtleReset(Machine& m) { m.turtle = TurtleState{}; }
// Heading 0 moves straight up, since x is unchanged and y shrinks by the full distance; turning
// right increases the heading.
void TurtleForward(Machine& m, double d) {
    m.turtle.x += d * std::sin(m.turtle.heading * 0.01745329277777778);
    m.turtle.y -= d * std::cos(m.turtle.heading * 0.01745329277777778);
}
void TurtleBack(Machine& m, double d) { TurtleForward(m, -d); }
void TurtleTurnLeft(Machine& m, double d) { m.turtle.heading = NormaliseAngle(m.turtle.heading - d); }
void TurtleTurnRight(Machine& m, double d) { m.turtle.heading = NormaliseAngle(m.turtle.heading + d); }
void TurtleSetX(Machine& m, double x) { m.turtle.x = x; }
void TurtleSetY(Machine& m, double y) { m.turtle.y = y; }
void TurtleSetHeading(Machine& m, double d) { m.turtle.heading = NormaliseAngle(d); }
void TurtlePlace(Machine&, const QString&) {}
void TurtleHome(Machine& m) { m.turtle.x = ScreenWidth / 2.0; m.turtle.y = ScreenHeight / 2.0; }
void TurtleColour(Machine&, const QString&) {}
void TurtlePenWidth(Machine& m, long long w) { m.turtle.penWidth = int(w); }
void TurtlePenUp(Machine& m) { m.turtle.penDown = false; }
void TurtlePenDown(Machine& m) { m.turtle.penDown = true; }
void TurtlePoint(Machine&, const QString&) {}
int TurtleSensor(Machine&, long long, long long) { return 0; }
// fmod keeps the sign of its input, so -30 gives 330 and 725 gives 5.
double NormaliseAngle(double d) {
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360.0 : d;
}

}  // namespace ziglet
