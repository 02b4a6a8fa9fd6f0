#include "core/numbers.h"
#include "core/text.h"
#include "expr/expression.h"
#include "interp/commands.h"

namespace ziglet {

// The expression reads the variables before the store, so "x = x + 1" adds one.
// The value is kept as NumberText, with its leading blank when not negative;
// after a fault the variable holds " 0".
void AssignVariable(LineContext& c, const Statement& s) {
    const double value = GoOnWithZero(ExpressionValue(c.m, s));
    SetNumberText(c.m.run.variables[s.row].value, value);
}

}  // namespace ziglet
