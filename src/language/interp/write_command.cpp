// "пиши": numbers and texts joined by "+", printed on the next automatic line
// or at a given point.
#include "core/numbers.h"
#include "core/stop.h"
#include "core/text.h"
#include "drawing/text_output.h"
#include "expr/expression.h"
#include "interp/commands.h"

namespace ziglet {

namespace {

const QString JoinError =
    QStringLiteral("Неправильное соединение.") + CrLf + QStringLiteral("Отсутствует знак \"+\".");

// Where a positioned print goes: the value's printed text read back, so a
// fraction after the decimal comma is dropped.
int PrintPosition(Machine& m, const QString& expression) {
    return int(RoundHalfEven(
        LeadingNumber(ShortNumberText(GoOnWithZero(EvaluateExpression(m, expression))))));
}

// The text with every quoted literal taken out, quotes included.
QString WithoutLiterals(QString text) {
    for (qsizetype open; (open = text.indexOf(Quote)) >= 0;) {
        const qsizetype close = text.indexOf(Quote, open + 1);
        text = text.left(open) + (close < 0 ? QString() : text.mid(close + 1));
    }
    return text;
}

std::optional<QString> Fail(Machine& m, const QString& message) {
    ReportRunError(m, message);
    return std::nullopt;
}

}  // namespace

std::optional<QString> JoinText(Machine& m, const QString& text) {
    if (WithoutLiterals(text).contains(u','))
        return Fail(m, QStringLiteral("Присутствует лишняя запятая."));
    QString result;
    bool joined = false;
    QString rest = text;
    QString after = TrimBlanks(text);
    for (qsizetype open; (open = rest.indexOf(Quote)) >= 0;) {
        qsizetype close = rest.indexOf(Quote, open + 1);
        if (close < 0) close = rest.size();
        const QString before = TrimBlanks(rest.left(open));
        const QString literal = rest.mid(open + 1, close - open - 1);  // blanks kept
        after = TrimBlanks(rest.mid(close + 1));
        if (!before.isEmpty()) {
            // Between two literals the expression needs a "+" on each side.
            if (!before.endsWith(u'+') || (joined && !before.startsWith(u'+')))
                return Fail(m, JoinError);
            if (before != u"+")
                result += ShortNumberText(GoOnWithZero(EvaluateExpression(m, before)));
        } else if (joined) {
            return Fail(m, JoinError);
        }
        result += literal;
        rest = after;
        joined = true;
    }
    if (after.isEmpty()) return result;
    if (after.startsWith(u'+'))
        return result + ShortNumberText(GoOnWithZero(EvaluateExpression(m, after)));
    return Fail(m, JoinError);
}

void WriteCommand(LineContext& c, const QString& argument) {
    Machine& m = c.m;
    const QString t = TrimBlanks(argument);
    // The first comma at the very end; an empty argument counts too.
    if (t.indexOf(u',') + 1 == t.size()) {
        ReportRunError(m, QStringLiteral("Запятая в конце строки."));
        return;
    }
    if (QStringView(u"+-*/^=(").contains(t.back())) {
        ReportRunError(m, QStringLiteral("В конце строки не могут находиться знаки арифметических "
                                         "действий или открывающаяся скобка."));
        return;
    }
    if (!t.contains(Quote)) {
        if (!t.contains(u',')) {
            PrintText(m.stage, ShortNumberText(GoOnWithZero(EvaluateExpression(m, t))), false, 0,
                      0);
            return;
        }
        const QStringList parts = t.split(u',');
        if (parts.size() != 3) {
            ReportRunError(m, QStringLiteral("Неправильное количество запятых."));
            return;
        }
        // The value first: the order shows when the expressions draw random numbers.
        const double value = GoOnWithZero(EvaluateExpression(m, parts[2]));
        const int x = PrintPosition(m, parts[0]);
        const int y = PrintPosition(m, parts[1]);
        PrintText(m.stage, ShortNumberText(value), true, x, y);
        return;
    }
    if (t.count(Quote) % 2 != 0) {
        ReportRunError(m, QStringLiteral("Неправильно расставлены кавычки."));
        return;
    }
    // A comma inside the first literal is part of the text, not a position.
    const qsizetype comma = t.indexOf(u',');
    if (comma < 0 || t.left(comma).contains(Quote)) {
        if (const auto joined = JoinText(m, t)) PrintText(m.stage, *joined, false, 0, 0);
        return;
    }
    const QString r = t.mid(comma + 1);
    const qsizetype second = r.indexOf(u',');
    if (second < 0 || r.left(second).contains(Quote)) {
        ReportRunError(m, QStringLiteral("Неправильно задано положение печатаемой строки."));
        return;
    }
    const int x = PrintPosition(m, t.left(comma));
    const int y = PrintPosition(m, r.left(second));
    if (const auto joined = JoinText(m, r.mid(second + 1))) PrintText(m.stage, *joined, true, x, y);
}

}  // namespace ziglet
