// The one way a number written in a program line becomes a double.
#pragma once

#include <QString>

#include "engine/machine.h"

namespace ziglet {

// Substitutes turtle, picture and variable references, the heading, the
// sensor and random words, rewrites signs and evaluates the arithmetic. Faults
// of the arithmetic are reported (and stop the run); the value is then 0.
double EvaluateExpression(Machine& m, const QString& text);

}  // namespace ziglet
