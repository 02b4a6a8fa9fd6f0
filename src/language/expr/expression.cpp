#include "expr/expression.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text.h"
#include "expr/evaluator.h"
#include "expr/expression_programs.h"
#include "expr/occurrences.h"
#include "expr/preparation.h"
#include "words/keywords.h"

namespace ziglet {

namespace {

// The words looked for below are Russian; most expressions hold none.
bool HasRussianLetter(QStringView t) {
    for (QChar c : t)
        if (c.unicode() >= 0x400 && c.unicode() <= 0x4FF) return true;
    return false;
}

}  // namespace

QString PrepareExpression(Machine& m, const QString& text) {
    QString t = TrimBlanks(text);
    if (t.size() > 1) {
        static const QString turtle = keyword::Turtle.Text().toString();
        static const QString picture = keyword::PicturePrefix.Text().toString();
        if (HasRussianLetter(t)) {
            t.remove(turtle);  // "черепаха.x" is ".x"
            t.remove(picture);
        }
        // Every form of the position begins with a point.
        if (IndexOf(t, u'.') >= 0) SubstituteTurtlePosition(m.stage, t);
    }
    // So does every property of a picture after its name.
    if (IndexOf(t, u'.') >= 0) SubstitutePictures(m.stage, t);
    SubstituteVariables(m, t);
    if (HasRussianLetter(t)) {  // ".угол", "датчик", "случайное" and the like
        SubstituteHeading(m.stage, t);
        SubstituteSensor(m, t);
        SubstituteRandomWords(m, t);
    }
    t.remove(u' ');
    RewriteSigns(t);
    return t;
}

namespace {

// A prepared text that is one plain number ("89", "2.5") is a single operand:
// the evaluator would read it with LeadingNumber and nothing more. Most
// arguments are such numbers, so they skip the parser.
bool OnlyDigitsAndPoints(QStringView t) {
    return std::all_of(t.begin(), t.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; });
}

bool IsPlainNumber(QStringView t) {
    if (t.isEmpty() || t.size() > 300)
        return false;  // longer may overflow: EvaluatorFault::Overflow
    return OnlyDigitsAndPoints(t) && t.count(u'.') < t.size();  // points alone are no number
}

}  // namespace

std::optional<double> PlainNumberValue(const RunState& run, QStringView text) {
    if (!IsPlainNumber(text)) return std::nullopt;
    // Every other reference needs a letter, a sign or a blank in the text.
    for (int i = 1; i <= run.VariableCount(); ++i) {
        const QString& name = run.variables[i].name;
        if (!name.isEmpty() && OnlyDigitsAndPoints(name)) return std::nullopt;
    }
    return LeadingNumber(text);
}

bool PreparationIsFixed(const Machine& m, QStringView text) {
    if (HasRussianLetter(text) || FindText(text, u".x") >= 0 || FindText(text, u".y") >= 0)
        return false;
    for (int i = 1; i <= m.run.VariableCount(); ++i)
        if (m.run.variables[i].name.isEmpty() || FindText(text, m.run.variables[i].name) >= 0)
            return false;
    for (int i = 1; i <= m.stage.PictureCount(); ++i)
        if (m.stage.pictures[i].name.isEmpty() || FindText(text, m.stage.pictures[i].name) >= 0)
            return false;
    return true;
}

ExpressionResult EvaluateExpression(Machine& m, const QString& text) {
    return EvaluatePrepared(m, PrepareExpression(m, text));
}

double PreparedValue(Machine& m, const QString& prepared) {
    if (IsPlainNumber(prepared)) return LeadingNumber(prepared);
    ExpressionEvaluator evaluator(m);
    if (!m.program.expressionPrograms)
        m.program.expressionPrograms = std::make_shared<ExpressionPrograms>();
    ExpressionPrograms& programs = *m.program.expressionPrograms;
    if (!programs.ReadShape(prepared)) {
        evaluator.SetExpression(prepared);
        return evaluator.Evaluate();
    }
    if (const PostfixProgram* steps = programs.Find())
        return evaluator.Run(*steps, programs.Values());
    evaluator.SetExpression(prepared);
    if (evaluator.ParseFailed()) return 0;  // not kept: the next text of this shape faults again
    PostfixProgram steps;
    if (!evaluator.ReadPostfix(steps, programs.Numbers(), programs.NumberCount()))
        return evaluator.Evaluate();
    programs.Keep(steps);
    return evaluator.Run(steps, programs.Values());
}

}  // namespace ziglet
