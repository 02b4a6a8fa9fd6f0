// The evaluator's postfix text read once into steps. A text's numbers may be
// left as slots, filled from the text being evaluated: then every text of the
// same shape (the same characters around its numbers) runs the same steps.
#pragma once

#include <QStringView>
#include <cstdint>
#include <vector>

namespace ziglet {

struct PostfixStep {
    enum Kind : std::uint8_t { Operator, Function, Value, Slot };
    Kind kind = Value;
    bool negative = false;      // the sign glued to a function or an operand
    char16_t op = 0;            // Operator: its character
    std::uint8_t function = 0;  // Function: its index in FunctionNames
    std::uint32_t slot = 0;     // Slot: which number of the text, counted from 0
    double value = 0;           // Value: the number, which may be out of range
};

inline constexpr QStringView FunctionNames[] = {u"sin", u"cos", u"tan", u"atn",
                                                u"exp", u"log", u"int"};

using PostfixProgram = std::vector<PostfixStep>;

}  // namespace ziglet
