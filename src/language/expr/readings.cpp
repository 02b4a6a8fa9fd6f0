// The heading, the sensor and random numbers: words replaced by a number read
// at the moment the expression is prepared.
#include <charconv>
#include <string_view>

#include "core/numbers.h"
#include "drawing/turtle.h"
#include "expr/occurrences.h"
#include "expr/preparation.h"
#include "words/keywords.h"

namespace ziglet {

namespace {

// Replaces every occurrence of the word, left to right, by a fresh text.
// The texts hold no letters, so no new occurrence can appear.
template <typename Fresh>
void ReplaceEach(QString& t, QStringView word, Fresh fresh) {
    qsizetype at = FindText(t, word);
    if (at < 0) return;
    QString out;
    out.reserve(t.size() + 16);
    qsizetype from = 0;
    for (; at >= 0; at = FindText(t, word, from)) {
        out += QStringView(t).sliced(from, at - from);
        out += fresh();
        from = at + word.size();
    }
    out += QStringView(t).sliced(from);
    t = std::move(out);
}

// A number in [0, 1) with the 24 bits of a single-precision fraction.
float NextRandom(Machine& m) {
    return float(m.run.random() >> 8) * (1.0f / 16777216.0f);
}

// The number as its single-precision text (7 significant digits) is read back
// with a decimal comma: "0," and the digits after the point, cut before an
// exponent (so 1.5E-05 gives 0,5).
QString RandomText(float r) {
    char buffer[32];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, r, std::chars_format::general, 7).ptr;
    std::string_view s(buffer, std::size_t(end - buffer));
    QString text;
    if (const auto point = s.find('.'); point != std::string_view::npos) {
        text = QStringLiteral("0,");
        s.remove_prefix(point + 1);
    }
    text += QLatin1StringView(s.substr(0, s.find('e')));
    return text;
}

}  // namespace

void SubstituteHeading(const Stage& stage, QString& t) {
    static const QString key = keyword::Heading.Text().toString();
    if (t.size() <= 1 || FindText(t, key) < 0) return;
    const QString value = TrimmedNumberText(stage.turtle.heading);
    if (t == key)
        t = value;
    else
        t.replace(key, value);
}

void SubstituteSensor(Machine& m, QString& t) {
    ReplaceEach(t, Listed(u"датчик"), [&] {
        return QString::number(TurtleSensor(m.stage, RoundHalfEven(m.stage.turtle.x),
                                            RoundHalfEven(m.stage.turtle.y)));
    });
}

void SubstituteRandomWords(Machine& m, QString& t) {
    if (t.size() <= 8) return;
    for (QStringView word : {Listed(u"случайный"), Listed(u"случайное"), Listed(u"случайная")})
        ReplaceEach(t, word, [&] { return RandomText(NextRandom(m)); });
}

}  // namespace ziglet
