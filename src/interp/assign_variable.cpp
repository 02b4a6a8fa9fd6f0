#include "engine/numbers.h"
#include "expr/expression.h"
#include "interp/commands.h"

namespace ziglet {

void AssignVariable(LineContext& c, int row, const QString& text) {
    const double value = EvaluateExpression(c.m, text.mid(text.indexOf(u'=') + 1));
    c.m.variables[row].value = NumberText(value);
}

}  // namespace ziglet
