/*
 * Splits a condition's text into an operator and two trimmed sides, then evaluates both sides and
 * compares them as numbers.
 */
#include "program/comparison.h"

#include "core/text.h"
#include "expr/expression.h"

namespace ziglet {

Comparison SplitComparison(const QString& text, std::initializer_list<QStringView> operators) {
    for (QStringView op : operators) {
        const qsizetype at = text.indexOf(op);
        if (at >= 0)
            return {op.toString(), TrimBlanks(text.left(at)), TrimBlanks(text.mid(at + op.size()))};
    }
    return {};
}

bool CompareSides(Machine& m, const Comparison& comparison) {
    // The right side is evaluated before the left, so its side effects, such as a random draw,
    // come first.
    const double right = GoOnWithZero(EvaluateExpression(m, comparison.right));
    const double left = GoOnWithZero(EvaluateExpression(m, comparison.left));
    const QString& op = comparison.op;
    if (op == u"=") return left == right;
    if (op == u"<>") return left != right;
    if (op == u"<") return left < right;
    if (op == u">") return left > right;
    if (op == u"<=") return left <= right;
    if (op == u">=") return left >= right;
    // An operator outside these six, including the empty one from a failed split, gives false.
    return false;
}

}  // namespace ziglet
