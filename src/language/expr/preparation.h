// The steps that turn an expression of a program line into plain arithmetic for
// the evaluator. Each works on the text in place; their order decides which
// references are recognised, so PrepareExpression runs them in one fixed order.
#pragma once

#include <QString>
#include <span>

#include "core/machine.h"

namespace ziglet {

// The whole preparation: the text that EvaluateExpression hands to the evaluator.
QString PrepareExpression(Machine& m, const QString& text);

// ".x", ".х", ".y", ".у" of the turtle, at the start or after a blank, an
// operator or "(".
void SubstituteTurtlePosition(const Stage& stage, QString& t);
// name.угол, name.видимость, name.x and name.y of every picture.
void SubstitutePictures(const Stage& stage, QString& t);
// A variable is recognised before one of these characters.
inline constexpr QStringView CharactersAfterVariable = u" +-*/^)";
// Every variable at the end of the text or before a blank, an operator or ")".
void SubstituteVariables(const Machine& m, QString& t);
// The same with the values of the given rows replaced by the given texts.
void SubstituteVariablesWith(const Machine& m, std::span<const int> rows,
                             std::span<const QString> values, QString& t);
// ".угол" is the turtle's heading.
void SubstituteHeading(const Stage& stage, QString& t);
// Each "датчик" is a fresh reading of the brightness under the turtle.
void SubstituteSensor(Machine& m, QString& t);
// Each random word is a fresh number in [0, 1), written "0," and its digits.
void SubstituteRandomWords(Machine& m, QString& t);
// Sign combinations the evaluator cannot read become ones it can; commas become points.
void RewriteSigns(QString& t);

}  // namespace ziglet
