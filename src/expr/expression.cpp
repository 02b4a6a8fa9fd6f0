#include "expr/expression.h"

#include "engine/numbers.h"

namespace ziglet {

double EvaluateExpression(Machine&, const QString& text) { return LeadingNumber(text); }

}  // namespace ziglet
