/*
 * SetExpression re-spaces and lower-cases the text into words, and a recursive descent over those
 * words writes postfix text in which every token is followed by one blank. Evaluate reads that
 * text into steps and runs them on a fixed value stack. ReadPostfix and Run can also be called
 * apart, so steps read once, with their numbers turned into slots, can be run again on new values.
 * Parse and evaluation faults both go through Fault, which reports the current line and the
 * fault's number; after a parse fault Evaluate gives 0 without running anything.
 */
#include "expr/evaluator.h"

#include <QVarLengthArray>
#include <cmath>

#include "core/failure.h"
#include "core/numbers.h"
#include "core/stop.h"
#include "core/text.h"
#include "expr/occurrences.h"

namespace ziglet {

namespace {

// CharKind looks only at whether operatorChars is empty; which characters are operators is decided
// by IsOperatorChar, not by this text.
constexpr QStringView AllOperatorChars = u"*/+-%^()";
constexpr double Pi = 3.14159265358979;
constexpr double E = 2.718282;  // this value, not the full-precision constant

// Matches a one-character word only, so a longer word never counts as that operator.
bool Is(QStringView t, char16_t c) {
    return t.size() == 1 && t.front() == c;
}

bool IsFunction(QStringView t) {
    return t.size() == 3 && (t == u"cos" || t == u"sin" || t == u"tan" || t == u"atn" ||
                             t == u"exp" || t == u"log" || t == u"int");
}

// The six binary operators; parentheses are left out because the parser consumes them, so they
// never become operator steps.
bool IsOperator(QStringView t) {
    return t.size() == 1 && OneOf(t.front(), u"+*/-^%");
}

// Writes exactly one character for each one read, ASCII capitals lowered by arithmetic and
// everything from 0x80 up by QChar::toLower, which keeps the re-spacing buffer's size estimate
// valid.
QChar* WriteLowered(QChar* out, QStringView text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            *out++ = c.toLower();
        else if (c >= u'A' && c <= u'Z')
            *out++ = QChar(c.unicode() + (u'a' - u'A'));
        else
            *out++ = c;
    }
    return out;
}

}  // namespace

ExpressionEvaluator::ExpressionEvaluator(Machine& machine) : m(machine) {}

void ExpressionEvaluator::SetExpression(const QString& text) {
    expression = text;
    ConvertToPostfix();
}

inline ExpressionEvaluator::Kind ExpressionEvaluator::CharKind() const {
    // The operators count as operators only while re-spacing; the blank is
    // the only blank.
    if (IsOperatorChar(scanChar.unicode()))
        return operatorChars.isEmpty() ? OperandChar : OperatorChar;
    return scanChar == u' ' ? BlankChar : OperandChar;
}

void ExpressionEvaluator::StartScan(QStringView text) {
    scanText = text;
    scanPos = 0;
    scanLength = text.size();
}

// An operator always ends the call, whether or not a token came before it: "3+" gives the token
// "3" and the delimiter "+" from one call, "+3" gives an empty token with "+".
inline bool ExpressionEvaluator::TakeOperatorChar(QStringView& delimiterOut) {
    delimiterOut = scanText.sliced(scanPos, 1);
    ++scanPos;
    return false;
}

// Blanks before a token leave state 0 and are skipped; blanks after one move to state 2, so a
// following operand character is left for the next call while an operator still ends this one: "ab
// +c" gives "ab" with "+".
inline bool ExpressionEvaluator::TakeBlank() {
    if (scanState == 1) scanState = 2;
    ++scanPos;
    return true;
}

inline bool ExpressionEvaluator::TakeOperandChar() {
    if (scanState == 2) return false;  // the character starts the next token
    if (scanState == 0) {
        scanState = 1;
        tokenText = scanText.sliced(scanPos, 0);
    }
    tokenText = QStringView(tokenText.data(), tokenText.size() + 1);
    ++scanPos;
    return true;
}

bool ExpressionEvaluator::NextToken(QStringView& tokenOut, QStringView& delimiterOut) {
    tokenText = QStringView();
    delimiterOut = QStringView();
    scanState = 0;
    // False only when no character is left; a call that meets only trailing blanks returns true
    // with both views empty, and the re-spacing loop writes nothing for it.
    if (scanPos >= scanLength) {
        tokenOut = QStringView();
        return false;
    }
    bool goOn = true;
    while (goOn && scanPos < scanLength) {
        scanChar = scanText.at(scanPos);
        switch (CharKind()) {
            case OperatorChar:
                goOn = TakeOperatorChar(delimiterOut);
                break;
            case BlankChar:
                goOn = TakeBlank();
                break;
            case OperandChar:
                goOn = TakeOperandChar();
                break;
        }
    }
    tokenOut = tokenText;
    return true;
}

// In the re-spaced text every token is followed by one blank; at its end the
// token is empty. Either way the token and one blank, as the postfix text wants them.
QStringView ExpressionEvaluator::WithBlank(QStringView t) const {
    return t.isEmpty() ? QStringView(u" ") : QStringView(t.data(), t.size() + 1);
}

void ExpressionEvaluator::ConvertToPostfix() {
    operatorChars = AllOperatorChars;
    StartScan(expression);
    // Re-space: every token and operator followed by one blank. Tokens are
    // lower-cased here, so the texts read later hold no capitals.
    // Each character gives at most two: itself and the blank after its token.
    QVarLengthArray<QChar, 256> spacedChars(2 * expression.size());
    QChar* w = spacedChars.data();
    QStringView t, d;
    // The words, and token after Advance, point into spacedChars, a buffer local to this function,
    // so the whole parse must finish before it returns; postfix keeps copies of what it needs.
    words.clear();
    nextWord = 0;
    // Token first, then delimiter, as NextToken found them: "12+3" gives the words "12", "+", "3"
    // and the re-spaced text "12 + 3 ".
    while (NextToken(t, d)) {
        if (!t.isEmpty()) {
            QChar* const start = w;
            w = WriteLowered(w, t);
            words.append(QStringView(start, w - start));
            *w++ = u' ';
        }
        if (!d.isEmpty()) {
            words.append(QStringView(w, 1));
            *w++ = d.front();
            *w++ = u' ';
        }
    }
    // From now on the words are read one by one.
    operatorChars = QStringView();
    postfix.clear();
    // Capacity only: signs glued on by the parser may still make postfix grow past it.
    postfix.reserve((w - spacedChars.constData()) + 8);
    // Primes token with the first word before the descent starts.
    Advance();
    ParseSum();
    // Tokens left over are ignored: "2 3" is 2, and an unmatched ")" ends the text.
}

// Each operator is written after its right operand, which makes the chain left to right: "1-2-3"
// becomes "1 2 - 3 - ", which is -4.
void ExpressionEvaluator::ParseSum() {
    ParseTerm();
    while (!parseFailed && (Is(token, u'+') || Is(token, u'-'))) {
        const QStringView op = WithBlank(token);
        Advance();
        ParseTerm();
        postfix += op;
    }
}

// "^" shares this level with "*", "/" and "%" and also goes left to right: "2*3^2" is (2*3)^2 = 36
// and "2^3^2" is 64.
void ExpressionEvaluator::ParseTerm() {
    ParseFactor();
    while (!parseFailed &&
           (Is(token, u'/') || Is(token, u'*') || Is(token, u'%') || Is(token, u'^'))) {
        const QStringView op = WithBlank(token);
        Advance();
        ParseFactor();
        postfix += op;
    }
}

// Open parentheses and functions count together while they are being parsed: "cos(cos(1))" reaches
// depth 4. Past MaxNesting the parse stops with parseFailed set.
bool ExpressionEvaluator::EnterNesting() {
    if (++nesting <= MaxNesting) return true;
    parseFailed = true;
    Fault(EvaluatorFault::NestedTooDeep, false);
    return false;
}

void ExpressionEvaluator::ParseFactor() {
    if (parseFailed) return;
    bool negative = false;
    if (Is(token, u'+') || Is(token, u'-')) {  // one sign only
        negative = Is(token, u'-');
        Advance();
    }
    // Inside a negated group the sign lands on each factor: "-(2+3)" becomes "-2 -3 + ", which
    // gives -5.
    if (negateGroup) negative = !negative;
    if (Is(token, u'(')) {
        if (!EnterNesting()) return;
        // A minus before a group flips the sign of every factor inside it.
        if (negative) negateGroup = true;
        Advance();
        ParseSum();
        if (Is(token, u')')) {  // a missing ")" is accepted
            Advance();
            negateGroup = false;
        }
        --nesting;
        return;
    }
    if (IsFunction(token)) {
        if (!EnterNesting()) return;
        const QStringView name = WithBlank(token);
        Advance();
        ParseFactor();  // the argument is one factor: "cos 0" as well as "cos(0)"
        // The sign is glued to the function's name after the argument: "-cos 0" becomes "0 -cos ",
        // and Run negates the function's result, giving -1.
        if (negative) postfix += u'-';
        postfix += name;
        --nesting;
        return;
    }
    // A number, a constant, any other word, or nothing at the end of the text;
    // the sign is glued to it.
    if (negative) postfix += u'-';
    // At the end of the text the empty token writes just a blank, which ReadPostfix skips, so a
    // missing operand leaves no value: in "5+" the "+" pops 0 for its left side from the empty
    // stack.
    postfix += WithBlank(token);
    Advance();
}

// The boolean is ignored by Run, so every missing operand simply reads as 0.
bool ExpressionEvaluator::PopValue(double& value) {
    if (stackCount == 0) {
        value = 0;
        return false;
    }
    value = valueStack[--stackCount];
    return true;
}

void ExpressionEvaluator::PushValue(double value) {
    if (stackCount >= StackSize) {
        // The value is dropped and the evaluation goes on.
        Fault(EvaluatorFault::NestedTooDeep, false);
        return;
    }
    valueStack[stackCount++] = value;
}

bool ExpressionEvaluator::ApplyOperator(QChar op, double a, double b, double& result) {
    switch (op.unicode()) {
        case u'+':
            result = a + b;
            break;
        case u'-':
            result = a - b;
            break;
        case u'*':
            result = a * b;
            break;
        case u'/':
            if (b == 0) {
                // 0/0 is an invalid operation, not a division by zero.
                Fault(a == 0 ? EvaluatorFault::Overflow : EvaluatorFault::DivisionByZero, true);
                return false;
            }
            result = a / b;
            break;
        case u'^':
            // A negative base with a fractional exponent, such as -8 to the power 0.5, is refused
            // before std::pow could give NaN.
            if (a < 0 && b != std::floor(b)) {
                Fault(EvaluatorFault::InvalidArgument, true);
                return false;
            }
            result = std::pow(a, b);
            break;
        case u'%': {
            // Both sides are rounded to integers by RoundHalfEven; C++ % keeps the dividend's
            // sign, so -7 % 3 gives -1 and 7 % -3 gives 1.
            long long x = 0, y = 0;
            try {
                x = RoundHalfEven(a);
                y = RoundHalfEven(b);
            } catch (const PlatformFailure&) {
                Fault(EvaluatorFault::Overflow, true);
                return false;
            }
            if (y == 0) {
                Fault(EvaluatorFault::DivisionByZero, true);
                return false;
            }
            result = double(x % y);  // the sign of the dividend
            break;
        }
    }
    // Catches results beyond the double range, such as 1e308*10, as Overflow.
    if (!std::isfinite(result)) {
        Fault(EvaluatorFault::Overflow, true);
        return false;
    }
    return true;
}

// Trigonometry works in radians, "int" rounds down (int -2.5 is -3) and "log" is the natural
// logarithm; exp 1000 ends as Overflow through the finiteness check.
bool ExpressionEvaluator::ApplyFunction(QStringView name, double x, double& result) {
    if (name == u"sin")
        result = std::sin(x);
    else if (name == u"cos")
        result = std::cos(x);
    else if (name == u"tan")
        result = std::tan(x);
    else if (name == u"atn")
        result = std::atan(x);
    else if (name == u"exp")
        result = std::exp(x);
    else if (name == u"int")
        result = std::floor(x);
    else {  // log
        if (x <= 0) {
            Fault(EvaluatorFault::InvalidArgument, true);
            return false;
        }
        result = std::log(x);
    }
    if (!std::isfinite(result)) {
        Fault(EvaluatorFault::Overflow, true);
        return false;
    }
    return true;
}

namespace {

// Digits and dots only, so a sign or a comma keeps a word from being a slot.
bool IsNumberText(QStringView t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (!((c >= u'0' && c <= u'9') || c == u'.')) return false;
    return true;
}

// Reached only for names IsFunction has accepted, so the search stops inside FunctionNames.
std::uint8_t FunctionIndex(QStringView name) {
    std::uint8_t i = 0;
    while (FunctionNames[i] != name) ++i;
    return i;
}

}  // namespace

bool ExpressionEvaluator::ReadPostfix(PostfixProgram& steps, const QStringView* numbers,
                                      qsizetype numberCount) const {
    steps.clear();
    // The postfix text read as NextToken reads it without operators: blanks
    // skipped, a run of other characters (empty only at a blank end), and the
    // blanks after it.
    const QChar* at = postfix.constData();
    const QChar* const end = at + postfix.size();
    auto nextToken = [&](QStringView& token) {
        if (at >= end) return false;
        while (at < end && *at == u' ') ++at;
        const QChar* start = at;
        while (at < end && *at != u' ') ++at;
        token = QStringView(start, at - start);
        while (at < end && *at == u' ') ++at;
        return true;
    };
    qsizetype slotsRead = 0;
    QStringView t;
    while (nextToken(t)) {
        PostfixStep step;
        if (IsOperator(t)) {
            step.kind = PostfixStep::Operator;
            step.op = t.front().unicode();
            steps.push_back(step);
            continue;
        }
        // A sign glued by the parser is removed before the checks below, so "-3" is read as a
        // negative step for "3".
        step.negative = t.startsWith(u'-');
        if (step.negative) t = t.sliced(1);
        if (IsFunction(t)) {
            step.kind = PostfixStep::Function;
            step.function = FunctionIndex(t);
        } else if (t.size() == 2 && t == u"pi") {
            step.value = Pi;
        } else if (Is(t, u'e')) {
            step.value = E;
        } else if (numbers && IsNumberText(t)) {
            if (slotsRead >= numberCount || numbers[slotsRead] != t) return false;
            step.kind = PostfixStep::Slot;
            step.slot = std::uint32_t(slotsRead++);
        } else {
            // The first comma is read as a decimal point, so "1,5" gives LeadingNumber of "1.5".
            const qsizetype comma = t.indexOf(u',');
            if (comma < 0) {
                step.value = LeadingNumber(t);
            } else {
                QString number = t.toString();
                number[comma] = u'.';
                step.value = LeadingNumber(number);
            }
        }
        steps.push_back(step);
    }
    return true;
}

double ExpressionEvaluator::Evaluate() {
    // A parse fault has already been reported, so no steps are read and nothing is reported again.
    if (parseFailed) return 0;
    PostfixProgram steps;
    ReadPostfix(steps);
    return Run(steps);
}

double ExpressionEvaluator::Run(const PostfixProgram& steps, const double* values) {
    for (const PostfixStep& step : steps) {
        double value = 0;
        switch (step.kind) {
            case PostfixStep::Operator: {
                double a, b;
                // The right operand is on top, so b is popped first: "5 2 -" gives 5 - 2.
                PopValue(b);
                PopValue(a);
                if (!ApplyOperator(QChar(step.op), a, b, value)) return 0;
                PushValue(value);
                continue;
            }
            case PostfixStep::Function: {
                double x;
                PopValue(x);
                if (!ApplyFunction(FunctionNames[step.function], x, value)) return 0;
                break;
            }
            case PostfixStep::Value:
            case PostfixStep::Slot:
                value = step.kind == PostfixStep::Slot ? values[step.slot] : step.value;
                if (!std::isfinite(value)) {  // digits beyond the double range
                    Fault(EvaluatorFault::Overflow, true);
                    return 0;
                }
                break;
        }
        // Operator results were pushed above, without a sign; function results and values get
        // their step's sign here.
        PushValue(step.negative ? -value : value);
    }
    double result;
    // The top of the stack is the result, 0 when it is empty; any values below it are not read.
    PopValue(result);
    return result;
}

void ExpressionEvaluator::Fault(EvaluatorFault fault, bool inEvaluate) {
    // ApplyOperator, ApplyFunction and Run's value check pass true and get the longer sentence;
    // the nesting limit and a full value stack pass false. The message names m.run.currentLine and
    // the number from EvaluatorFault, such as 11 for a division by zero.
    const QString sentence = inEvaluate
                                 ? QStringLiteral("Несоответствие типа или ошибка в выражении.")
                                 : QStringLiteral("Несоответствие типа.");
    ReportStandaloneError(m, QStringLiteral("Ошибка в") + NumberText(m.run.currentLine) +
                                 QStringLiteral(" строке") + CrLf +
                                 QStringLiteral("Номер ошибки ") + QString::number(int(fault)) +
                                 QStringLiteral(". ") + sentence);
}

}  // namespace ziglet
