#include "expr/preparation.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "drawing/turtle.h"
#include "expr/evaluator.h"
#include "expr/expression.h"
#include "running_machine.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {

// The turtle at the centre heading 90, two pictures and variables in the
// order the load pass leaves them: longest names first.
class Preparation : public RunningMachine {
protected:
    Preparation() : RunningMachine(3) {
        m.stage.turtle.x = 400;
        m.stage.turtle.y = 300;
        m.stage.turtle.heading = 90;
        // The longer picture name is added first, matching the longest-first order the cases below
        // rely on.
        AddPicture("котик", "100", "7", "0", "0");
        AddPicture("кот", "15", " 20", "30", "1");
        // Values keep the stored form: a blank before a non-negative number and exponent notation.
        // The cases show " 1.5E-06" becoming "1.5*(10^(0-06))" and " 7" losing its blank. "xx" and
        // "ab" come before "x", "a" and "b", so "xx+x" gives "7+5" and not "55+x".
        for (const auto& [name, value] : {std::pair{"tiny", " 1.5E-06"},
                                          {"big", " 1E+15"},
                                          {"xx", " 7"},
                                          {"ab", " 10"},
                                          {"x", " 5"},
                                          {"a", "-3"},
                                          {"b", " 2"}}) {
            VariableRow row;
            row.name = U(name);
            row.value = U(value);
            m.run.variables.push_back(row);
        }
    }

    // Fields are stored exactly as given. The blank in " 20" for "кот" is gone after preparation
    // ("кот.y" gives "20").
    void AddPicture(const char* name, const char* x, const char* y, const char* angle,
                    const char* visible) {
        PictureRow row;
        row.name = U(name);
        row.x = U(x);
        row.y = U(y);
        row.angle = U(angle);
        row.visible = U(visible);
        m.stage.pictures.push_back(row);
    }
};

}  // namespace

// Example of how a negative value is placed. "a" holds "-3". At the start it becomes "0-3". After
// an operator it is wrapped as "(0-3)", so "a*a" gives "0-3*(0-3)" = 0-(-9) = 9. After "-" the two
// signs merge, so "2-a" gives "2+3".
TEST_F(Preparation, SubstitutesReferencesAndRewritesSigns) {
    const struct {
        const char* text;
        const char* prepared;
        double value;
    } cases[] = {
        // The turtle: at the start, after an operator or "(", not after a letter.
        {"черепаха.x", "400", 400},
        {"черепаха.y+10", "300+10", 310},
        {"100-черепаха.х", "100-400", -300},
        {"-черепаха.у", "0-300", -300},
        {"(черепаха.x)/черепаха.x", "(400)/400", 1},
        {"2 .x", "2400", 2400},  // the blank that let it be found is gone afterwards
        {"черепаха.угол", "90", 90},
        {"черепаха.угол+черепаха.y", "90+300", 390},
        {"кот2.x", "кот2.5", 0},  // ".x" after a letter is left to the variable x
        // Pictures, longest name first, heading and visibility before ".у".
        {"кот.x*2", "15*2", 30},
        {"кот.угол", "30", 30},
        {"картинка.кот.x", "15", 15},
        {"кот.y", "20", 20},
        {"котик.x+кот.x", "100+15", 115},
        {"кот.угол+кот.у+кот.видимость", "30+20+1", 51},
        // Variables: at the end or before " +-*/^)", longest name first.
        {"xx+x", "7+5", 12},
        {"ab+b", "10+2", 12},
        {"(x)", "(5)", 5},
        {"x%4", "x%4", 0},  // not before "%"
        {"9%x", "9%5", 4},
        {"xq+x", "xq+x", 0},  // the end waits until it is the leftmost occurrence
        {"x x", "55", 55},
        {"a", "0-3", -3},
        {"2*a", "2*(0-3)", -6},
        {"2-a", "2+3", 5},
        {"a*a", "0-3*(0-3)", 9},
        {"tiny*2", "1.5*(10^(0-06))*2", 3e-6},
        {"big", "1*(10^15)", 1e15},
        // Signs and commas.
        {"2,5*2", "2.5*2", 5},
        {"-5+2", "0-5+2", -3},
        {"(-5)", "(0-5)", -5},
        {"2^-2", "2^(0-2)", 0.25},
        {"2*-3,5+1", "2*(0-3.5)+1", -6},
        {"1++-2", "1-2", -1},
        {"3---2", "3+-2", 1},
        {"cos(0)", "cos(0)", 1},
        {"cos 0", "cos0", 0},
        {"  ", "", 0},
        {"", "", 0},
    };
    // Each case checks the prepared text and the value of evaluating the raw text. The streamed
    // text names the failing case.
    for (const auto& c : cases) {
        EXPECT_EQ(PrepareExpression(m, U(c.text)), U(c.prepared)) << c.text;
        EXPECT_DOUBLE_EQ(EvaluateExpression(m, U(c.text)).value, c.value) << c.text;
    }
    // No case may raise a fault. "x%4" and "xq+x" evaluate to 0 without a message.
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'\n').toStdString();
}

TEST_F(Preparation, AMinusBeforeAGroupBecomesADivisionByZero) {
    // "-(" becomes "(0-)" before the group, leaving a text the evaluator rejects with fault 11.
    EXPECT_EQ(PrepareExpression(m, U("2/-(3)")), U("2/(0-)(3)"));
    EXPECT_EQ(EvaluateExpression(m, U("2/-(3)")).value, 0);
    EXPECT_EQ(host.messages, QStringList{U("Ошибка в 3 строке\r\nНомер ошибки 11. "
                                           "Несоответствие типа или ошибка в выражении.")});
    // The fault also ends the run.
    EXPECT_FALSE(m.run.running);
}

TEST_F(Preparation, DrawsAFreshRandomNumberForEachWord) {
    // A fixed seed makes the draws repeatable.
    m.run.random.seed(7);
    const QString prepared = PrepareExpression(m, U("случайное*10+случайная-случайный"));
    // The first word must become "0" or "0." followed by one to seven digits. Captures 2 and 3
    // differing shows each word got its own draw.
    const QRegularExpression form(QStringLiteral(R"(^(0(?:\.\d{1,7})?)\*10\+(.+)-(.+)$)"));
    const auto match = form.match(prepared);
    ASSERT_TRUE(match.hasMatch()) << prepared.toStdString();
    EXPECT_NE(match.captured(2), match.captured(3));
    // Repeated draws check the range: [0, 10) when scaled, [0, 1) alone.
    for (int i = 0; i < 200; ++i) {
        const double r = EvaluateExpression(m, U("случайное*10")).value;
        EXPECT_TRUE(r >= 0 && r < 10) << r;
        const double alone = EvaluateExpression(m, U("случайный")).value;
        EXPECT_TRUE(alone >= 0 && alone < 1) << alone;
    }
    EXPECT_EQ(PrepareExpression(m, U("случайно")), U("случайно"));  // no random word
}

TEST_F(Preparation, TakesASensorReadingForEachWord) {
    // The reading is taken at the fixture's turtle position 400, 300. The blanks around "+" are
    // dropped in the expected text.
    const QString reading = QString::number(TurtleSensor(m.stage, 400, 300));
    EXPECT_EQ(PrepareExpression(m, U("датчик + датчик")), reading + u'+' + reading);
}

TEST_F(Preparation, StopsAtAValueThatHoldsItsOwnName) {
    // A variable named "0" holding 10 would otherwise be found in its own value forever.
    VariableRow zero;
    zero.name = U("0");
    zero.value = U(" 10");
    m.run.variables.push_back(zero);
    // " 10" replaces "0", giving "10+1" = 11. The replacement is not searched again for "0".
    EXPECT_EQ(EvaluateExpression(m, U("0+1")).value, 11);
    AddPicture("0", "10", "0", "0", "1");
    QString t = U("0.x.x");
    // "0.x" becomes "10", and the "0.x" now inside "10.x" is left alone.
    SubstitutePictures(m.stage, t);
    EXPECT_EQ(t, U("10.x"));
}

TEST_F(Preparation, ReplacesThousandsOfReferencesInOneLine) {
    QString sum = U("x");
    // 20000 references to x, which holds 5, give 100000.
    for (int i = 1; i < 20000; ++i) sum += U("+x");
    EXPECT_EQ(EvaluateExpression(m, sum).value, 100000);
    QString turtles = U("черепаха.x");
    // Each "-черепаха.x*-1" prepares to "-400*(0-1)", adding 400, so the total is 20000 × 400.
    for (int i = 1; i < 20000; ++i) turtles += U("-черепаха.x*-1");
    EXPECT_EQ(EvaluateExpression(m, turtles).value, 20000 * 400);
    EXPECT_TRUE(host.messages.isEmpty());
}

// A plain number skips the parser; it must come out as the evaluator gives it,
// and anything else must still reach the evaluator.
TEST_F(Preparation, PlainNumbersComeOutAsTheEvaluatorGivesThem) {
    // The list mixes texts a number reader might accept ("007", "1.", "1.2.3", ".") with ones it
    // must pass on (names, signs, blanks, commas, exponents).
    const char* const texts[] = {"89",  "007", "2.5", ".5", "1.",  "1.2.3",
                                 ".",   "0",   "x",   "ab", "1e5", "12345678901234567890",
                                 " 89", "-3",  "+3",  "3 ", "1,5"};
    for (const char* text : texts) {
        const QString prepared = PrepareExpression(m, U(text));
        // The reference is a fresh evaluator run on the prepared text.
        ExpressionEvaluator evaluator(m);
        evaluator.SetExpression(prepared);
        const double expected = evaluator.Evaluate();
        EXPECT_EQ(EvaluateExpression(m, U(text)).value, expected) << text;
    }
    // Four hundred nines overflow a double. Evaluation gives 0 and exactly one message, carrying
    // fault 6.
    const QString huge = QString(400, u'9');  // beyond a double: fault 6
    EXPECT_EQ(EvaluateExpression(m, huge).value, 0);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].contains(U("Номер ошибки 6"))) << host.messages[0].toStdString();
}

// Commands read plain numbers without preparing them, unless a variable named
// with digits could change them.
TEST_F(Preparation, PlainNumbersNeedNoPreparationUnlessANameIsANumber) {
    const char* const texts[] = {"89", "007", "2.5", ".5", "1.", "1.2.3", "0", "10.05"};
    for (const char* text : texts) {
        // Texts of digits and dots, including "1.2.3", get a value equal to full evaluation.
        const std::optional<double> plain = PlainNumberValue(m.run, U(text));
        ASSERT_TRUE(plain.has_value()) << text;
        EXPECT_EQ(*plain, EvaluateExpression(m, U(text)).value) << text;
    }
    // A blank, sign, comma, name, empty text or lone "." gives no shortcut value.
    for (const char* text : {"x", "1+2", " 89", "-3", "1,5", "", "."})
        EXPECT_FALSE(PlainNumberValue(m.run, U(text)).has_value()) << text;
    // Each name is built from digits and dots and could occur inside "10.05", so the shortcut is
    // refused. The row is removed again so each name is tested alone.
    for (const char* name : {"0", "1.", ".."}) {
        VariableRow row;
        row.name = U(name);
        row.value = U(" 5");
        m.run.variables.push_back(row);
        EXPECT_FALSE(PlainNumberValue(m.run, U("10.05")).has_value()) << name;
        m.run.variables.pop_back();
    }
}

TEST_F(Preparation, AFixedPreparationIsTheSameWhateverTheRunsState) {
    const struct {
        const char* text;
        bool fixed;
    } cases[] = {
        {"360 / 7", true},   {"2*pi - e", true}, {"int(2,5) + cos(0)", true},
        {"-(1+2)*-3", true}, {"x + 1", false},   {"exp(1)", false},  // holds "x"
        {"tan(1)", false},   {"5.y", false},     {".x", false},
        {".у * 2", false},   {"датчик", false},  {"кот.x", false},
        {"1e+5", true},      {"1e+5b", false},
    };
    // Preparations are recorded under the fixture's state before anything changes.
    std::vector<QString> before;
    for (const auto& c : cases) {
        EXPECT_EQ(PreparationIsFixed(m, U(c.text)), c.fixed) << c.text;
        before.push_back(PrepareExpression(m, U(c.text)));
    }
    // The turtle, every variable and every picture x change. Only texts reported fixed must still
    // prepare to the same text.
    m.stage.turtle.x = 17;
    m.stage.turtle.heading = 3;
    for (VariableRow& row : m.run.variables) row.value = U("-8");
    for (PictureRow& row : m.stage.pictures) row.x = U("9");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].fixed) {
            EXPECT_EQ(PrepareExpression(m, U(cases[i].text)), before[i]) << cases[i].text;
        }
    }
}
