/*
 * Trims blanks, takes PlainNumberValue's number when it gives one, otherwise evaluates the text,
 * and passes either result through the value-only CommandNumber.
 */
#include "expr/command_number.h"

#include "core/text.h"
#include "expr/expression.h"

namespace ziglet {

ExpressionResult CommandNumber(Machine& m, QStringView text) {
    text = TrimBlanks(text);
    if (const std::optional<double> plain = PlainNumberValue(m.run, text))
        return CommandNumber({*plain, !m.run.running});
    return CommandNumber(EvaluateExpression(m, text.toString()));
}

}  // namespace ziglet
