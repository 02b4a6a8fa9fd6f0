#include "expr/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "running_machine.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {

const char* const InExpression = "Несоответствие типа или ошибка в выражении.";
const char* const TypeMismatch = "Несоответствие типа.";

// A running machine on line 12 and one evaluator for each expression.
class Evaluator : public RunningMachine {
protected:
    Evaluator() : RunningMachine(12) {}

    double Evaluate(const QString& text) {
        ExpressionEvaluator e(m);
        e.SetExpression(text);
        return e.Evaluate();
    }

    static QString Fault(int number, const char* sentence) {
        return U("Ошибка в 12 строке\r\nНомер ошибки ") + QString::number(number) + U(". ") +
               U(sentence);
    }
};

// "1+(1+(1+ ... (1+1) ... ))" of `count` numbers.
QString RightNestedSum(int count) {
    QString text;
    for (int i = 1; i < count - 1; ++i) text += QStringLiteral("1+(");
    text += QStringLiteral("1+1") + QString(count - 2, u')');
    return text;
}

}  // namespace

TEST_F(Evaluator, ComputesWithTwoLevelsAndGluedSigns) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2+3*4", 14},
        {"2*3^2", 36},  // "^" binds like "*"
        {"2^3^2", 64},  // left to right
        {"8/2/2", 2},
        {"2-3-4", -5},
        {"10%3*2", 2},
        {"7%3", 1},
        {"7.5%2", 0},  // 8 divided by 2
        {"-7%3", -1},  // the sign of the dividend
        {"-2^2", 4},   // the sign belongs to the 2
        {"2*-3", -6},
        {"-(2+3)", -5},
        {"-(2*3)", 6},  // a minus before a group flips every factor in it
        {"(2+3", 5},    // a missing ")" is accepted
        {"2 3", 2},     // what follows a complete expression is ignored
        {"2)+5", 2},
        {"5+", 5},  // a missing operand is 0
        {"5-", -5},
        {"", 0},
        {"abc", 0},      // a word that is no number
        {"12,5", 12.5},  // the first comma is a decimal point
        {"1e3", 1000},
        {"-12", -12},
        {"-pi", -3.14159265358979},
        {"PI", 3.14159265358979},  // tokens are lower-cased
        {"e", 2.718282},
        {"sin(pi/2)", 1},
        {"cos 0", 1},  // a function takes one factor, with or without parentheses
        {"-cos(0)", -1},
        {"int(-2.5)", -3},
        {"int 2.5", 2},
        {"atn(1)*4", std::atan(1.0) * 4},
        {"exp(0)", 1},
        {"tan(0)", 0},
        {"log(e)", std::log(2.718282)},  // not exactly 1
        {"0^0", 1},
        {"(((((7)))))", 7},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Evaluate(U(c.text)), c.value) << c.text;
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'\n').toStdString();
}

TEST_F(Evaluator, WritesPostfixWithTheSignGluedToTheOperand) {
    const struct {
        const char* text;
        const char* postfix;
    } cases[] = {
        {"2+3*4", "2 3 4 * + "},
        {"2+3*(4-1)", "2 3 4 1 - * + "},
        {"-sin(-pi)", "-pi -sin "},
        {"-(2+x)", "-2 -x + "},
        {"5+", "5  + "},
        {"", " "},
    };
    for (const auto& c : cases) {
        ExpressionEvaluator e(m);
        e.SetExpression(U(c.text));
        EXPECT_EQ(e.Expression(), U(c.text));
        EXPECT_EQ(e.Postfix(), U(c.postfix)) << c.text;
    }
}

TEST_F(Evaluator, ReportsFaultsNamingTheLineAndStopsTheRun) {
    const struct {
        QString text;
        int number;
        const char* sentence;
    } cases[] = {
        {U("1/0"), 11, InExpression},
        {U("2/(0-)(3)"), 11, InExpression},  // what "2/-(3)" becomes
        {U("5%0.4"), 11, InExpression},      // the right operand rounds to 0
        {U("0/0"), 6, InExpression},
        {U("3000000000%2"), 6, InExpression},
        {U("exp(1000)"), 6, InExpression},
        {U("10^400"), 6, InExpression},
        {U("1") + QString(400, u'0'), 6, InExpression},
        {U("log(0)"), 5, InExpression},
        {U("log(-1)"), 5, InExpression},
        {U("(-8)^(1/3)"), 5, InExpression},
        {RightNestedSum(202), 9, TypeMismatch},  // the 202nd value has no room
    };
    for (const auto& c : cases) {
        host.messages.clear();
        m.run.running = true;
        const double value = Evaluate(c.text);
        EXPECT_EQ(host.messages, QStringList{Fault(c.number, c.sentence)})
            << c.text.left(40).toStdString();
        EXPECT_FALSE(m.run.running);
        // A full stack drops the value and goes on; every other fault gives 0.
        if (c.number != 9) {
            EXPECT_EQ(value, 0) << c.text.toStdString();
        }
    }
}

TEST_F(Evaluator, HoldsTwoHundredAndOneWaitingValues) {
    EXPECT_EQ(Evaluate(RightNestedSum(201)), 201);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(Evaluator, RefusesNestingTooDeepForTheStackOnce) {
    const QString deepGroups = QString(100000, u'(') + U("1") + QString(100000, u')');
    const QString deepSum = RightNestedSum(20000);
    QString deepFunctions;
    for (int i = 0; i < 50000; ++i) deepFunctions += U("sin ");
    for (const QString& text : {deepGroups, deepSum, deepFunctions + U("0")}) {
        host.messages.clear();
        EXPECT_EQ(Evaluate(text), 0);
        EXPECT_EQ(host.messages, QStringList{Fault(9, TypeMismatch)});
    }
    const int limit = ExpressionEvaluator::MaxNesting;
    EXPECT_EQ(Evaluate(QString(limit, u'(') + U("7") + QString(limit, u')')), 7);
}

TEST_F(Evaluator, AddsALongFlatSum) {
    QString text = U("1");
    for (int i = 1; i < 20000; ++i) text += U("+1");
    EXPECT_EQ(Evaluate(text), 20000);
    EXPECT_TRUE(host.messages.isEmpty());
}
