// The number a command reads from its argument: LeadingNumber of NumberText
// of the expression's value, so that a command sees the number a program would
// get by storing the value in a variable and reading it back.
#pragma once

#include <QStringView>

#include "core/machine.h"
#include "core/numbers.h"
#include "expr/expression_result.h"

namespace ziglet {

inline ExpressionResult CommandNumber(const ExpressionResult& r) {
    return {NumberAsWritten(r.value), r.faulted};
}

// The same of an argument's text, blanks around it allowed.
ExpressionResult CommandNumber(Machine& m, QStringView text);

}  // namespace ziglet
