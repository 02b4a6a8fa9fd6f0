/*
 * Turns an expression into a double: PrepareExpression trims it, drops the turtle and picture
 * words, replaces each kind of reference with text in a fixed order, removes blanks and rewrites
 * signs, and EvaluateExpression parses the result with CExpressionEvaluator.
 */
#include "expr/expression.h"

#include "engine/text.h"
#include "expr/evaluator.h"
#include "expr/preparation.h"

namespace ziglet {

QString PrepareExpression(Machine& m, const QString& text) {
    QString t = TrimBlanks(text);
    if (t.size() > 1) {
        static const QString turtle = QStringLiteral("черепаха");
        static const QString picture = QStringLiteral("картинка.");
        t.remove(turtle);  // "черепаха.x" is ".x"
        t.remove(picture);
        SubstituteTurtlePosition(m, t);
    }
    SubstitutePictures(m, t);
    SubstituteVariables(m, t);
    SubstituteHeading(m, t);
    SubstituteSensor(m, t);
    SubstituteRandomWords(m, t);
    t.remove(u' ');
    RewriteSigns(t);
    return t;
}

double EvaluateExpression(Machine& m, const QString& text) {
    CExpressionEvaluator evaluator(m);
    evaluator.SetExpression(PrepareExpression(m, text));
    return evaluator.Evaluate();
}

}  // namespace ziglet
