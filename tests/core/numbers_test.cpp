/*
 * Checks the number formatting and reading functions against worked cases and, for NumberText,
 * against the standard library's 15-digit general format over 200000 generated values. The same
 * value must also read back the same through LeadingNumber and NumberAsWritten. The half-to-even
 * rounding helper must refuse out-of-range input with PlatformFailure.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "core/failure.h"

using namespace ziglet;

// A stored number leads with a blank when it is not negative and drops the zero before the point,
// so 0.5 gives " .5". Beyond 15 digits, or below 0.0001, it turns to exponent form: 0.0001 stays
// ".0001", but 0.00001 gives "1E-05". Negative zero prints as plain zero, and 0.1 + 0.2 rounds to
// ".3" at 15 digits.
TEST(NumberText, FormsNumbersAsProgramsStoreThem) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {5, " 5"},
        {-3, "-3"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {1.25, " 1.25"},
        {1e15, " 1E+15"},
        {-1e15, "-1E+15"},
        {1.5e-6, " 1.5E-06"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {123456789012345, " 123456789012345"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {1e100, " 1E+100"},
        {0.1 + 0.2, " .3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), QString::fromUtf8(c.text)) << c.value;
        // The trimmed form is the stored text without its leading blank; a minus sign stays.
        EXPECT_EQ(TrimmedNumberText(c.value), QString::fromUtf8(c.text).trimmed()) << c.value;
    }
}

// Numbers are written on a fast path of our own where they can be; the text
// must be the library's general format with precision 15, digit for digit.
TEST(NumberText, AgreesWithTheLibrarysGeneralFormat) {
    const auto reference = [](double v) {
        // NaN and both zeros give "0", so negative zero never shows a sign.
        if (std::isnan(v) || v == 0) return QStringLiteral("0");
        // Infinities are written as the largest finite double at 15 digits, not as a word.
        if (std::isinf(v)) v = v > 0 ? 1.79769313486231E+308 : -1.79769313486231E+308;
        char buffer[64];
        // General format with precision 15 turns to exponent form when the exponent is below -4 or
        // at least 15, and writes two exponent digits at least. toUpper then turns "1e+15" into
        // "1E+15".
        auto end = std::to_chars(buffer, buffer + 64, v, std::chars_format::general, 15).ptr;
        QString text = QString::fromLatin1(buffer, end - buffer).toUpper();
        // Dropping the leading zero matches the stored form: "0.5" becomes ".5" and "-0.5" becomes
        // "-.5".
        if (text.startsWith(u"0."))
            text.remove(0, 1);
        else if (text.startsWith(u"-0."))
            text.remove(1, 1);
        return text;
    };
    // The fixed seed makes the generated values the same on every run, so a failure repeats.
    std::mt19937_64 random(1251);
    std::uniform_real_distribution<double> exponent(-6, 16), unit(0, 1);
    std::uniform_int_distribution<long long> whole(-2000000, 2000000);
    // Values near the two switches to exponent form (1e-4 and 1e15), and halves where 15-digit
    // rounding carries into a new digit. For example, 999999999999999.5 rounds up to 1E+15.
    std::vector<double> values = {0.0001,
                                  0.00009999999999999999,
                                  1e15,
                                  999999999999999.4,
                                  999999999999999.5,
                                  999999999999999.6,
                                  99999999999999.95,
                                  0.99999999999999995,
                                  9.999999999999995,
                                  100000000000000.5,
                                  100000000000001.5,
                                  100000000000002.5,  // exact halves
                                  999999999999999,
                                  -999999999999999,
                                  1e14,
                                  123,
                                  -7,
                                  0.3,
                                  1.0 / 3,
                                  400.12345678901234,
                                  -0.0,
                                  1e300,
                                  -2.5e-7,
                                  NAN,
                                  INFINITY,
                                  1e-4 * 3,
                                  12.5,
                                  0.000123456789012345678};
    for (int i = 0; i < 200000; ++i) {
        switch (i % 4) {
            case 0:
                // A power of ten between 1e-6 and 1e16; it is negated when i % 8 is 0, which is
                // every other time this branch runs.
                values.push_back(std::pow(10.0, exponent(random)) * (i % 8 ? 1 : -1));
                break;
            case 1:
                values.push_back(double(whole(random)) / 80);
                break;  // loop steps
            case 2:
                values.push_back(400 + 300 * std::sin(unit(random) * 7));
                break;  // positions
            default: {  // next to a power of ten
                const double p = std::pow(10.0, double(int(exponent(random))));
                // A double one step below a power of ten when i % 3 is nonzero, one step above
                // otherwise; i = 3 goes above, i = 7 below.
                values.push_back(std::nextafter(p, i % 3 ? 0.0 : 1e300));
            }
        }
    }
    for (double v : values) {
        // ASSERT stops at the first mismatch; hexfloat prints the value's exact bits.
        ASSERT_EQ(TrimmedNumberText(v).toStdString(), reference(v).toStdString())
            << std::hexfloat << v;
        const double read = LeadingNumber(reference(v));
        // Reading the reference text back must give NumberAsWritten(v) including its sign bit.
        // Since NaN and -0.0 are written "0", NumberAsWritten must turn them into positive zero.
        ASSERT_TRUE(NumberAsWritten(v) == read &&
                    std::signbit(NumberAsWritten(v)) == std::signbit(read))
            << std::hexfloat << v;
    }
}

// The short form uses a decimal comma, keeps the zero before it ("0,5") and has no leading blank.
TEST(ShortNumberText, UsesDecimalCommaAndNoBlank) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{5, "5"}, {-2.5, "-2,5"}, {0.5, "0,5"}, {1e15, "1E+15"}, {1.5e-6, "1,5E-06"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShortNumberText(c.value), QString::fromUtf8(c.text)) << c.value;
}

// Only the number at the start is read. A comma or a second point ends it, blanks before it are
// skipped but a tab gives 0, and an unfinished exponent like "2e+" is ignored. Overflow gives
// HUGE_VAL and underflow gives 0.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12abc", 12},
        {"2,5", 2},
        {"  7", 7},
        {"-.5", -0.5},
        {" .5", 0.5},
        {"+3", 3},
        {"1E+15", 1e15},
        {"1.5E-06", 1.5e-6},
        {"2e3x", 2000},
        {"2e", 2},
        {"2e+", 2},
        {"abc", 0},
        {"", 0},
        {".", 0},
        {"-", 0},
        {"1.2.3", 1.2},
        {"\t5", 0},
        {"1e999", HUGE_VAL},
        {"1e-999", 0},
        // whole numbers take a short way up to 15 digits, the library's after
        {"007", 7},
        {"-42", -42},
        {"999999999999999", 999999999999999.0},
        {"12345678901234567", 12345678901234567.0},
        {"123456789012345678901", 1.2345678901234568e20},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Exact halves go to the even neighbour (2.5 to 2, 3.5 to 4); anything else rounds to the nearest.
TEST(RoundHalfEven, RoundsHalvesToEvenAndRefusesTheOutOfRange) {
    const struct {
        double value;
        long long rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_THROW(RoundHalfEven(3e9), PlatformFailure);
    EXPECT_THROW(RoundHalfEven(NAN), PlatformFailure);
    // The three-argument form checks the given range: 40000 is above 32767 and throws, while
    // 32767.4 rounds into range.
    EXPECT_THROW(RoundHalfEven(40000, -32768, 32767), PlatformFailure);
    EXPECT_EQ(RoundHalfEven(32767.4, -32768, 32767), 32767);
}
