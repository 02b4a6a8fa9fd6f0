// A comparison of two expressions, as conditions and while-loops write it.
#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>

#include "core/machine.h"

namespace ziglet {

struct Comparison {
    QString op;  // empty when the text holds none of the operators
    QString left;
    QString right;
};

// Splits the text at the first occurrence of the first operator of the list
// that occurs in it anywhere: the list's order decides, not the position in the
// text, so with "<" before "<>" the text "x<>1" splits at "<".
Comparison SplitComparison(const QString& text, std::initializer_list<QStringView> operators);

// Evaluates the right side first, then the left, and compares the numbers.
bool CompareSides(Machine& m, const Comparison& comparison);

}  // namespace ziglet
