// The one way a number written in a program line becomes a double.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "core/machine.h"
#include "expr/expression_result.h"

namespace ziglet {

// Substitutes turtle, picture and variable references, the heading, the
// sensor and random words, rewrites signs and evaluates the arithmetic. Faults
// of the arithmetic are reported (and stop the run); the value is then 0.
ExpressionResult EvaluateExpression(Machine& m, const QString& text);

// Does preparing the text give the same text whatever the run's state? So it is
// when none of the references the preparation looks for occurs in it: no
// variable's or picture's name, no Russian letter (the heading, the sensor and
// random words, the turtle's Russian ".х" and ".у") and no ".x" or ".y". The names
// are fixed for a run, so the answer is too.
bool PreparationIsFixed(const Machine& m, QStringView text);

// The value alone of EvaluatePrepared, 0 after a fault.
double PreparedValue(Machine& m, const QString& prepared);

// EvaluateExpression of a text whose preparation is already done. Inline, so
// that a caller that goes on with the value does not pay for the flag.
inline ExpressionResult EvaluatePrepared(Machine& m, const QString& prepared) {
    const double value = PreparedValue(m, prepared);
    // Nothing but a fault stops the run while it evaluates; a run stopped
    // earlier on the line counts the same.
    return {value, !m.run.running};
}

// The value of a text that is one plain number ("89", "2.5") when preparing it
// could not change it, which only a variable named with digits and points
// could do: EvaluateExpression's value, without the preparation or the parser.
std::optional<double> PlainNumberValue(const RunState& run, QStringView text);

}  // namespace ziglet
