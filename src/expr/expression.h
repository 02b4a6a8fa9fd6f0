// The one way a number written in a program line becomes a double.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "engine/machine.h"

namespace ziglet {

// Substitutes turtle, picture and variable references, the heading, the
// sensor and random words, rewrites signs and evaluates the arithmetic. Faults
// of the arithmetic are reported (and stop the run); the value is then 0.
double EvaluateExpression(Machine& m, const QString& text);

// The value of a text that is one plain number ("89", "2.5") when preparing it
// could not change it, which only a variable named with digits and points
// could do: EvaluateExpression's value, without the preparation or the parser.
std::optional<double> PlainNumberValue(const Machine& m, QStringView text);

}  // namespace ziglet
