/*
 * Checks the engine's number conversions against fixed tables: stored program text, the short
 * decimal-comma form, reading a leading number, and half-even rounding with range checks.
 */
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/failure.h"

using namespace ziglet;

TEST(NumberText, FormsNumbersAsProgramsStoreThem) {
    // A blank stands where a minus would, a leading zero is dropped, at most 15 significant digits
    // remain (so 0.1+0.2 gives " .3"), and exponent form starts at 1E+15 and below .0001.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, " 0"},          {-0.0, " 0"},           {5, " 5"},
        {-3, "-3"},         {0.5, " .5"},           {-0.5, "-.5"},
        {1.25, " 1.25"},    {1e15, " 1E+15"},       {-1e15, "-1E+15"},
        {1.5e-6, " 1.5E-06"}, {0.0001, " .0001"},   {0.00001, " 1E-05"},
        {123456789012345, " 123456789012345"},      {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},             {1e100, " 1E+100"},
        {0.1 + 0.2, " .3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), QString::fromUtf8(c.text)) << c.value;
        // The trimmed form must equal the padded form without its sign blank.
        EXPECT_EQ(TrimmedNumberText(c.value), QString::fromUtf8(c.text).trimmed()) << c.value;
    }
}

TEST(ShortNumberText, UsesDecimalCommaAndNoBlank) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{5, "5"}, {-2.5, "-2,5"}, {0.5, "0,5"}, {1e15, "1E+15"}, {1.5e-6, "1,5E-06"}};
    // There is no sign blank here, and the leading zero stays: 0.5 gives "0,5".
    for (const auto& c : cases) EXPECT_EQ(ShortNumberText(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    // Spaces are skipped but a tab is not; a comma, second dot or bare exponent ends the number;
    // overflow gives HUGE_VAL.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12abc", 12},   {"2,5", 2},      {"  7", 7},     {"-.5", -0.5},     {" .5", 0.5},
        {"+3", 3},       {"1E+15", 1e15}, {"1.5E-06", 1.5e-6}, {"2e3x", 2000}, {"2e", 2},
        {"2e+", 2},      {"abc", 0},      {"", 0},        {".", 0},          {"-", 0},
        {"1.2.3", 1.2},  {"\t5", 0},      {"1e999", HUGE_VAL}, {"1e-999", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(RoundHalfEven, RoundsHalvesToEvenAndRefusesTheOutOfRange) {
    const struct {
        double value;
        long long rounded;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1}};
    // 2.5 gives 2, 3.5 gives 4, -2.5 gives -2.
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    EXPECT_THROW(RoundHalfEven(3e9), PlatformFailure);
    EXPECT_THROW(RoundHalfEven(NAN), PlatformFailure);
    // With explicit bounds, 40000 exceeds 32767 and throws, while 32767.4 rounds down to 32767.
    EXPECT_THROW(RoundHalfEven(40000, -32768, 32767), PlatformFailure);
    EXPECT_EQ(RoundHalfEven(32767.4, -32768, 32767), 32767);
}
