#include "engine/numbers.h"
#include "engine/text.h"
#include "expr/expression.h"
#include "interp/commands.h"

namespace ziglet {

// The expression reads the variables before the store, so "x = x + 1" adds one.
// The value is kept as NumberText, with its leading blank when not negative.
void AssignVariable(LineContext& c, int row, const QString& text) {
    const double value = EvaluateExpression(c.m, TrimBlanks(text.mid(text.indexOf(u'=') + 1)));
    c.m.variables[row].value = NumberText(value);
}

}  // namespace ziglet
