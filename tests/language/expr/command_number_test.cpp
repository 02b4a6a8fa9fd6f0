#include "expr/command_number.h"

#include <gtest/gtest.h>

#include "running_machine.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {

class CommandNumberOf : public RunningMachine {
protected:
    CommandNumberOf() : RunningMachine(2) {}
};

}  // namespace

// A command reads the number a variable would hold: 15 significant digits,
// whether the argument is a plain number or an expression.
TEST_F(CommandNumberOf, ReadsTheValueAsAVariableWouldHoldIt) {
    const struct {
        const char* text;
        double number;
    } cases[] = {
        {"  89  ", 89},
        {"2.5", 2.5},
        {"0.1+0.2", 0.3},
        {" 1/3 ", 0.333333333333333},
        {"1234567890.123456789", 1234567890.12346},
    };
    for (const auto& c : cases) {
        const ExpressionResult r = CommandNumber(m, U(c.text));
        EXPECT_EQ(r.value, c.number) << c.text;
        EXPECT_FALSE(r.faulted) << c.text;
    }
    EXPECT_TRUE(host.messages.isEmpty());
}

// A fault gives 0, marked, and each rule decides what the command does with it.
TEST_F(CommandNumberOf, AFaultGivesAMarkedZero) {
    const ExpressionResult r = CommandNumber(m, U("log(0)"));
    EXPECT_TRUE(r.faulted);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(host.messages.size(), 1);
    EXPECT_EQ(ValueUnder(OnFault::GoOnWithZero, r), 0.0);
    EXPECT_EQ(ValueUnder(OnFault::LeaveAlone, r), std::nullopt);
    // A number read after the fault, on the same line, is marked too.
    EXPECT_TRUE(CommandNumber(m, U("5")).faulted);
}
