#include "interp/drawing_arguments.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/stop.h"
#include "core/text.h"
#include "drawing/pictures.h"
#include "drawing/turtle.h"
#include "expr/expression.h"
#include "words/keywords.h"

namespace ziglet {

namespace {

// A final ")" (when it is the first one) and then a leading "(" go.
QString WithoutParentheses(QString s) {
    if (s.size() > 1 && s.indexOf(u')') == s.size() - 1) s.chop(1);
    if (s.startsWith(u'(')) s.remove(0, 1);
    return s;
}

// The 1-based position of the first comma when it has something before it
// and something after it; 0 otherwise.
qsizetype SplittingComma(const QString& s) {
    const qsizetype c = s.indexOf(u',') + 1;
    return c >= 2 && !TrimBlanks(s.mid(c)).isEmpty() ? c : 0;
}

// An argument as the graphics commands read it: through the pupil's number
// text, which is written with a decimal comma.
QString PupilNumber(Machine& m, const QString& text) {
    return ShortNumberText(GoOnWithZero(EvaluateExpression(m, text)));
}

// The point of a "место" or "точка" argument; an invalid one is reported with
// the argument as written between the two texts.
std::optional<QPointF> PointOrReport(Machine& m, const QString& argument, const QString& before,
                                     const QString& after) {
    std::optional<QPointF> point = ParsePointArgument(m, argument);
    if (!point) ReportRunError(m, before + TrimBlanks(argument) + after);
    return point;
}

}  // namespace

std::optional<QPointF> ParsePointArgument(Machine& m, const QString& argument) {
    const QString s = WithoutParentheses(TrimBlanks(argument));
    const qsizetype c = SplittingComma(s);
    if (c == 0) return std::nullopt;
    const double x = LeadingNumber(PupilNumber(m, s.left(c - 1)));
    const double y = LeadingNumber(PupilNumber(m, s.mid(c)));
    return QPointF(x, y);
}

void TurtlePlace(Machine& m, const QString& argument) {
    if (const auto point = PointOrReport(m, argument, QStringLiteral("Место "),
                                         QStringLiteral(" задано неверно.")))
        TurtleMoveTo(m.stage, point->x(), point->y());
}

void TurtlePoint(Machine& m, const QString& argument) {
    if (const auto point = PointOrReport(m, argument, QStringLiteral("Место точки +"),
                                         QStringLiteral("+ задано неверно."))) {
        const long long x = RoundHalfEven(point->x()), y = RoundHalfEven(point->y());
        TurtleDot(m.stage, x, y);
    }
}

void TurtleColour(Machine& m, const QString& argument) {
    const QString s = TrimBlanks(argument);
    unsigned colour = 0;
    if (s.startsWith(keyword::Rgb.Text())) {
        const QString written = TrimBlanks(keyword::Rgb.ArgumentOf(s));
        QString p = WithoutParentheses(written);
        QString red, green, blue;
        if (const qsizetype c = SplittingComma(p)) {
            red = PupilNumber(m, p.left(c - 1));
            p = p.mid(c);
        }
        if (const qsizetype c = SplittingComma(p)) {
            green = PupilNumber(m, p.left(c - 1));
            blue = PupilNumber(m, p.mid(c));
        }
        if (red.isEmpty() || green.isEmpty() || blue.isEmpty()) {
            ReportStandaloneError(
                m, QStringLiteral("Цвет RGB") + written + QStringLiteral(" задан неверно."));
            return;
        }
        // Components beyond 0..255 are held at the nearer end.
        auto component = [](const QString& text) {
            return unsigned(RoundHalfEven(std::clamp(LeadingNumber(text), 0.0, 255.0)));
        };
        colour = component(red) | component(green) << 8 | component(blue) << 16;
    } else {
        const double v = LeadingNumber(PupilNumber(m, s));
        if (!(v >= 0 && v <= 15)) return;
        colour = StandardPalette[size_t(RoundHalfEven(v))];
    }
    TurtleSetColour(m.stage, colour);
}

void PicturePlace(Machine& m, int row, const QString& argument) {
    const std::optional<QPointF> point = ParsePointArgument(m, argument);
    if (!point) {
        ReportRunError(m, QStringLiteral("Место ") + argument + QStringLiteral(" задано неверно."));
        return;
    }
    KeepOnScreen(m, row, point->x(), point->y());
}

}  // namespace ziglet
