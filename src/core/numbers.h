// The number rules every part of the language shares: numbers travel through
// program tables as texts, so the functions below decide what a program sees:
// how a number is written, read back and rounded.
#pragma once

#include <QString>
#include <climits>

namespace ziglet {

// Decimal text with "." as the point, up to 15 significant digits, no zero
// before the point (.5, -.5), exponent form for sizes of 1E+15 or more and
// below 1E-04 (1E+15, 1.5E-06), one leading blank when the number is not
// negative, so that "строке" + NumberText(12) reads with one blank between.
QString NumberText(double value);

// NumberText without the leading blank.
QString TrimmedNumberText(double value);
// The same two written over a text that holds a number already (a variable's
// value), in its own buffer when it can.
void SetNumberText(QString& text, double value);
void SetTrimmedNumberText(QString& text, double value);

// The number as a pupil reads it: no leading blank and a decimal comma, the
// separator of the Russian number format the language is written for.
QString ShortNumberText(double value);

// The value of the number at the start of a text after leading blanks: sign,
// digits with at most one ".", an optional exponent. "12abc" gives 12, "2,5"
// gives 2, no number gives 0.
double LeadingNumber(QStringView text);
inline double LeadingNumber(const QString& text) {
    return LeadingNumber(QStringView(text));
}

// The number a program gets back when it writes `value` with NumberText and
// reads it with LeadingNumber: the value rounded to 15 significant digits.
double NumberAsWritten(double value);

// The nearest integer, halves to the even neighbour. A value outside
// [low, high] (or not a number) throws PlatformFailure.
long long RoundHalfEven(double value, long long low = INT_MIN, long long high = INT_MAX);

}  // namespace ziglet
