#include "engine/numbers.h"

#include <QVarLengthArray>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/failure.h"

namespace ziglet {

namespace {

// The general format with precision 15 already gives 15 significant digits, drops trailing zeros and switches
// to the exponent form below 1E-04 and from 1E+15 on, with a signed exponent of
// at least two digits.
std::string GeneralText(double value) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) value = value > 0 ? 1.79769313486231E+308 : -1.79769313486231E+308;
    if (value == 0) return "0";  // also -0
    // to_chars, unlike printf, does not follow the locale that Qt switches on.
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    std::string text(buffer, end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

}  // namespace

QString TrimmedNumberText(double value) {
    std::string text = GeneralText(value);
    // No zero before the point of a number below 1 in size.
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
    return QString::fromLatin1(text.c_str());
}

QString NumberText(double value) {
    QString text = TrimmedNumberText(value);
    if (!text.startsWith(u'-')) text.prepend(u' ');
    return text;
}

QString ShortNumberText(double value) {
    QString text = QString::fromLatin1(GeneralText(value).c_str());
    text.replace(u'.', u',');
    return text;
}

double LeadingNumber(QStringView text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ') ++i;
    // On the stack: every frame reads the sprites' positions through here.
    QVarLengthArray<char, 64> number;
    auto isDigit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    bool digits = false;
    bool point = false;
    while (i < n) {
        if (isDigit(i)) {
            digits = true;
        } else if (text[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        number.append(char(text[i++].unicode()));
    }
    if (!digits) return 0;
    bool smallExponent = false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        const bool sign = j < n && (text[j] == u'+' || text[j] == u'-');
        if (isDigit(sign ? j + 1 : j)) {
            number.append('e');
            if (sign) {
                smallExponent = text[j] == u'-';
                number.append(char(text[j++].unicode()));
            }
            while (isDigit(j)) number.append(char(text[j++].unicode()));
        }
    }
    double result = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), result).ec ==
        std::errc::result_out_of_range)
        result = smallExponent ? 0.0 : HUGE_VAL;
    return negative ? -result : result;
}

long long RoundHalfEven(double value, long long low, long long high) {
    if (!(value >= double(low) - 0.5 && value <= double(high) + 0.5)) throw PlatformFailure{};
    const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
    if (rounded < double(low) || rounded > double(high)) throw PlatformFailure{};
    return static_cast<long long>(rounded);
}

}  // namespace ziglet
