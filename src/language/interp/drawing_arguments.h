// The drawing commands whose argument is a point or a colour written with
// expressions: the text is read here, the drawing done by drawing/.
#pragma once

#include <QPointF>
#include <QString>
#include <optional>

#include "core/machine.h"

namespace ziglet {

// "x, y" or "(x, y)" with an expression on each side of the first comma;
// nothing when the text is not of that form. Each coordinate goes through the
// pupil's number text, so with a decimal comma its fraction is dropped.
std::optional<QPointF> ParsePointArgument(Machine& m, const QString& argument);

void TurtlePlace(Machine& m, const QString& argument);
void TurtlePoint(Machine& m, const QString& argument);
// "цвет N" with N from 0 to 15, or "цвет rgb(r, g, b)".
void TurtleColour(Machine& m, const QString& argument);
// "x, y" or "(x, y)"; anything else is reported.
void PicturePlace(Machine& m, int row, const QString& argument);

}  // namespace ziglet
