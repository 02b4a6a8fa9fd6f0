// An expression's value as a command receives it. A fault is reported, and
// stops the run, inside the evaluation; what the command does with the value
// then is its own rule, one of the two below, named where it is followed.
#pragma once

#include <optional>

namespace ziglet {

struct ExpressionResult {
    double value = 0;  // 0 after a fault
    // The run has stopped: this expression faulted, or one before it on the
    // same line did (a one-line condition's comparison).
    bool faulted = false;
};

enum class OnFault {
    GoOnWithZero,  // the command finishes with the value: "x = log(0)" stores " 0"
    LeaveAlone,    // the command changes nothing: "кот.x = log(0)" keeps the old cell
};

// The value the command finishes with under its rule; none when it changes nothing.
inline std::optional<double> ValueUnder(OnFault rule, const ExpressionResult& r) {
    if (r.faulted && rule == OnFault::LeaveAlone) return std::nullopt;
    return r.value;
}

inline double GoOnWithZero(const ExpressionResult& r) {
    return *ValueUnder(OnFault::GoOnWithZero, r);
}

}  // namespace ziglet
