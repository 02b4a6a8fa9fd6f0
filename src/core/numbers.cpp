#include "core/numbers.h"

#include <QVarLengthArray>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <string_view>

#include "core/failure.h"

namespace ziglet {

namespace {

// 10^0 to 10^19, all below 2^64.
constexpr auto Powers = [] {
    std::array<unsigned long long, 20> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// A number's text, built on the stack.
struct Text {
    char chars[48];
    int size = 0;
    std::string_view view() const { return {chars, size_t(size)}; }
};

// Fifteen significant digits of 1E-4 <= |value| < 1E15, exactly rounded half
// to even from the binary value with integer arithmetic, and the decimal
// exponent of the first: value ~ digits * 10^(exponent - 14). False outside
// that range or when the value rounds up out of it. (A turtle's position is
// written after every move, and the library's precise formatting is slow.)
bool FifteenDigits(double value, unsigned long long& digits, int& exponent) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) return false;
    // magnitude = mantissa * 2^-shift exactly, with 0 < shift < 128 in this range.
    const auto bits = std::bit_cast<unsigned long long>(magnitude);
    const int biased = int(bits >> 52);
    const unsigned long long mantissa = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int shift = 1075 - biased;
    // The decimal exponent from the binary one: at most one too low, which
    // the loop mends.
    exponent = int(std::floor((biased - 1023) * 0.30102999566398120));
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (exponent < -4 || exponent > 14) return false;
        const unsigned __int128 scaled = (unsigned __int128)mantissa * Powers[14 - exponent];
        const unsigned __int128 quotient = scaled >> shift;
        if (quotient < Powers[14]) {
            --exponent;
            continue;
        }
        if (quotient >= Powers[15]) {
            ++exponent;
            continue;
        }
        const unsigned __int128 rest = scaled - (quotient << shift);
        const unsigned __int128 half = (unsigned __int128)1 << (shift - 1);
        digits = (unsigned long long)quotient;
        if (rest > half || (rest == half && (digits & 1))) ++digits;
        return digits < Powers[15];  // not 999999999999999.5 and the like
    }
    return false;
}

// The fixed form of those digits, without trailing zeros: what the general
// format with precision 15 gives for exponents -4 to 14.
void FixedText(bool negative, unsigned long long digits, int exponent, Text& text) {
    char* out = text.chars;
    if (negative) *out++ = '-';
    char all[15];
    for (int i = 14; i >= 0; --i, digits /= 10) all[i] = char('0' + digits % 10);
    int last = 14;  // the last digit kept: no trailing zeros after the point
    while (last > exponent && last > 0 && all[last] == '0') --last;
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > exponent; --i) *out++ = '0';
        for (int i = 0; i <= last; ++i) *out++ = all[i];
    } else {
        for (int i = 0; i <= last; ++i) {
            *out++ = all[i];
            if (i == exponent && i < last) *out++ = '.';
        }
    }
    text.size = int(out - text.chars);
}

// The general format with precision 15: 15 significant digits, no trailing
// zeros, the exponent form below 1E-04 and from 1E+15 on, with a signed
// exponent of at least two digits.
void GeneralText(double value, Text& text) {
    if (std::isnan(value) || value == 0) {  // also -0
        text.chars[0] = '0';
        text.size = 1;
        return;
    }
    if (std::isinf(value)) value = value > 0 ? 1.79769313486231E+308 : -1.79769313486231E+308;
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {  // counters, most arguments
        text.size =
            int(std::to_chars(text.chars, text.chars + sizeof text.chars, (long long)value).ptr -
                text.chars);
        return;
    }
    unsigned long long digits = 0;
    int exponent = 0;
    if (FifteenDigits(value, digits, exponent)) {
        FixedText(value < 0, digits, exponent, text);
        return;
    }
    // to_chars, unlike printf, does not follow the locale that Qt switches on.
    char* end = std::to_chars(text.chars, text.chars + sizeof text.chars, value,
                              std::chars_format::general, 15)
                    .ptr;
    text.size = int(end - text.chars);
    for (char* c = text.chars; c < end; ++c)
        if (*c == 'e') *c = 'E';
}

// The text without the zero before the point of a number below 1 in size,
// with `lead` before it unless it is negative, written over `out`: its buffer
// is kept when nothing else shares it and it is long enough.
void WriteTrimmed(const Text& text, QStringView lead, QString& out) {
    std::string_view v = text.view();
    bool negative = false;
    if (v.substr(0, 2) == "0.") {
        v.remove_prefix(1);
    } else if (v.substr(0, 3) == "-0.") {
        v.remove_prefix(2);
        negative = true;
    }
    const bool withLead = !negative && v.substr(0, 1) != "-";
    out.resize(qsizetype(v.size()) + (negative ? 1 : 0) + (withLead ? lead.size() : 0));
    QChar* at = out.data();
    if (negative) *at++ = u'-';
    if (withLead)
        for (QChar c : lead) *at++ = c;
    for (char c : v) *at++ = QLatin1Char(c);
}

// The general text of the value, trimmed, written over `out`.
void WriteNumber(double value, QStringView lead, QString& out) {
    Text general;
    GeneralText(value, general);
    WriteTrimmed(general, lead, out);
}

}  // namespace

void SetTrimmedNumberText(QString& text, double value) {
    WriteNumber(value, {}, text);
}

// The space stands where a minus sign would.
void SetNumberText(QString& text, double value) {
    WriteNumber(value, u" ", text);
}

QString TrimmedNumberText(double value) {
    QString text;
    WriteNumber(value, {}, text);
    return text;
}

QString NumberText(double value) {
    QString text;
    WriteNumber(value, u" ", text);
    return text;
}

QString ShortNumberText(double value) {
    Text general;
    GeneralText(value, general);
    QString text = QString::fromLatin1(general.view());
    text.replace(u'.', u',');
    return text;
}

double NumberAsWritten(double value) {
    // A whole number below 1E+15 is its own fifteen digits (the arguments
    // "100" and "90" of most turning and moving).
    if (value != 0 && std::fabs(value) < 1e15 && value == std::trunc(value)) return value;
    unsigned long long digits = 0;
    int exponent = 0;
    // The digits are below 2^53 and the power of ten at most 1E+18, both
    // exact, so one division rounds the written number as reading it would.
    if (FifteenDigits(value, digits, exponent)) {
        const double magnitude = double(digits) / double(Powers[14 - exponent]);
        return value < 0 ? -magnitude : magnitude;
    }
    return LeadingNumber(NumberText(value));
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
    const bool hasExponent = i < n && (text[i] == u'e' || text[i] == u'E');
    if (!point && !hasExponent && number.size() <= 15) {
        // A whole number of up to 15 digits is exact in a double: no parsing needed.
        long long whole = 0;
        for (char c : number) whole = whole * 10 + (c - '0');
        return negative ? -double(whole) : double(whole);
    }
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
