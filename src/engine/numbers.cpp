#include "engine/numbers.h"

#include <QVarLengthArray>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/failure.h"

namespace ziglet {

namespace {

constexpr unsigned long long Powers[] = {1ULL,
                                         10ULL,
                                         100ULL,
                                         1000ULL,
                                         10000ULL,
                                         100000ULL,
                                         1000000ULL,
                                         10000000ULL,
                                         100000000ULL,
                                         1000000000ULL,
                                         10000000000ULL,
                                         100000000000ULL,
                                         1000000000000ULL,
                                         10000000000000ULL,
                                         100000000000000ULL,
                                         1000000000000000ULL,
                                         10000000000000000ULL,
                                         100000000000000000ULL,
                                         1000000000000000000ULL,
                                         10000000000000000000ULL};

// The fixed form of 1E-4 <= |value| < 1E15 with fifteen significant digits,
// without trailing zeros: what the general format gives there, found with
// integer arithmetic on the exact binary value (a turtle's position is
// written after every move, and the library's precise formatting is slow).
// Empty when the value is outside that range or rounds up out of it.
std::string FixedText(double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) return {};
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    // magnitude = mantissa * 2^-shift exactly, with 0 < shift < 128 in this range.
    const auto mantissa = static_cast<unsigned long long>(std::ldexp(fraction, 53));
    const int shift = 53 - binaryExponent;
    int exponent = int(std::floor(std::log10(magnitude)));
    unsigned long long digits = 0;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 3 || exponent < -4 || exponent > 14) return {};
        // digits = magnitude * 10^(14 - exponent), rounded half to even.
        const unsigned __int128 scaled = (unsigned __int128)mantissa * Powers[14 - exponent];
        const unsigned __int128 quotient = scaled >> shift;
        const unsigned __int128 rest = scaled - (quotient << shift);
        const unsigned __int128 half = (unsigned __int128)1 << (shift - 1);
        if (quotient < Powers[14]) {
            --exponent;  // the logarithm came out one too high
            continue;
        }
        if (quotient >= Powers[15]) {
            ++exponent;
            continue;
        }
        digits = (unsigned long long)quotient;
        if (rest > half || (rest == half && (digits & 1))) ++digits;
        if (digits == Powers[15]) return {};  // 999999999999999.5 and the like
        break;
    }
    char buffer[32];
    char* out = buffer;
    if (value < 0) *out++ = '-';
    char all[16];
    for (int i = 14; i >= 0; --i, digits /= 10) all[i] = char('0' + digits % 10);
    int last = 14;  // the last digit kept: no trailing zeros after the point
    const int pointAfter = exponent;  // digit index after which the point stands
    while (last > pointAfter && last > 0 && all[last] == '0') --last;
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > exponent; --i) *out++ = '0';
        for (int i = 0; i <= last; ++i) *out++ = all[i];
    } else {
        for (int i = 0; i <= last; ++i) {
            *out++ = all[i];
            if (i == pointAfter && i < last) *out++ = '.';
        }
    }
    return std::string(buffer, out);
}

// The general format with precision 15 already gives 15 significant digits, drops trailing zeros and switches
// to the exponent form below 1E-04 and from 1E+15 on, with a signed exponent of
// at least two digits.
std::string GeneralText(double value) {
    if (std::isnan(value)) return "0";
    if (std::isinf(value)) value = value > 0 ? 1.79769313486231E+308 : -1.79769313486231E+308;
    if (value == 0) return "0";  // also -0
    if (std::string fixed = FixedText(value); !fixed.empty()) return fixed;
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
