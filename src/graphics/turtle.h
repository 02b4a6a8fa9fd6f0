// The turtle: movement with wrapping at the screen edges, the pen, colours,
// dots and the brightness sensor. Trails are drawn into the back buffer.
#pragma once

#include <QString>

#include "engine/machine.h"

namespace ziglet {

void TurtleReset(Machine& m);
void TurtleForward(Machine& m, double distance);
void TurtleBack(Machine& m, double distance);
void TurtleTurnLeft(Machine& m, double degrees);
void TurtleTurnRight(Machine& m, double degrees);
void TurtleSetX(Machine& m, double x);
void TurtleSetY(Machine& m, double y);
void TurtleSetHeading(Machine& m, double degrees);
void TurtlePlace(Machine& m, const QString& argument);
void TurtleHome(Machine& m);
void TurtleColour(Machine& m, const QString& argument);
void TurtlePenWidth(Machine& m, long long width);
void TurtlePenUp(Machine& m);
void TurtlePenDown(Machine& m);
void TurtlePoint(Machine& m, const QString& argument);
// Brightness under the point, 0..100.
int TurtleSensor(Machine& m, long long x, long long y);
double NormaliseAngle(double degrees);

}  // namespace ziglet
