// Texts of one shape share one parse: each must still give what a fresh parse
// of it gives, value, messages and the run's state alike.
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "expr/evaluator.h"
#include "expr/expression.h"
#include "running_machine.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {

// The result of one evaluation: its value, the messages raised, and whether the run is still
// going.
struct Outcome {
    double value;
    QStringList messages;
    bool running;

    bool operator==(const Outcome& o) const {
        // Values are compared by bit pattern, so identical NaNs count as equal while 0 and -0
        // differ.
        return std::bit_cast<quint64>(value) == std::bit_cast<quint64>(o.value) &&
               messages == o.messages && running == o.running;
    }
};

class SharedParses : public RunningMachine {
protected:
    SharedParses() : RunningMachine(3) {}

    // Through the kept parses of this test's machine.
    Outcome Shared(const QString& text) {
        // A fault in the previous text stops the run. Without this reset, the next text would
        // start on a stopped run.
        host.messages.clear();
        m.run.running = true;
        // EvaluatePrepared goes through m, so a parse kept from an earlier text of the same shape
        // is reused.
        const double value = EvaluatePrepared(m, text).value;
        return {value, host.messages, m.run.running};
    }

    // A parse of its own on a machine of its own.
    Outcome Fresh(const QString& text) {
        freshHost.messages.clear();
        fresh.run.running = true;
        fresh.run.currentLine = 3;
        ExpressionEvaluator e(fresh);
        e.SetExpression(text);
        const double value = e.Evaluate();
        return {value, freshHost.messages, fresh.run.running};
    }

    void ExpectSameAsFresh(const QString& text) {
        const Outcome shared = Shared(text);
        const Outcome alone = Fresh(text);
        EXPECT_TRUE(shared == alone)
            << text.left(60).toStdString() << ": " << shared.value << " instead of " << alone.value;
    }

    FakeHost freshHost;
    Machine fresh{freshHost};
};

// "1+(1+(1+ ... (1+1) ... ))" of `count` numbers, the last one `last`.
QString RightNestedSum(int count, const QString& last) {
    QString text;
    // Example: with count 4 and last "2", the loop adds "1+(" twice, then "1+2" and "))", giving
    // "1+(1+(1+2))".
    for (int i = 1; i < count - 1; ++i) text += QStringLiteral("1+(");
    return text + QStringLiteral("1+") + last + QString(count - 2, u')');
}

}  // namespace

TEST_F(SharedParses, GiveEachTextOfAShapeItsOwnValueAndFault) {
    // "1" followed by 400 zeros is beyond a double's range.
    const QString huge = U("1") + QString(400, u'0');
    // Each row's texts share a shape and are evaluated in turn.
    const QList<QStringList> shapes = {
        {U("1+137/80"), U("1+2/80"), U("1+0/80"), U("7+2.5/0.5")},
        {U("1/2"), U("1/0"), U("0/0"), U("3/4")},
        {U("2+3"), U("2+") + huge, U("5+6")},
        {U("3000000000%2"), U("7%3"), U("5%0.4")},
        {U("sin(1)*pi"), U("sin(2.5)*pi"), U("sin(0)*pi")},
        {U("-2^2"), U("-3^0.5"), U("-0^0")},
        {U("(0-8)^(1/3)"), U("(0-8)^(1/1)")},
        {U("log(1)"), U("log(0)"), U("log(2)")},
        {U("e*3+x"), U("e*4+x")},
        {U("1..2+.5"), U("..+."), U("3.+4.")},
        {U("5+"), U("6+"), U("*)2"), U("*)3")},
        {U("2*3"), U("2*4"), U("2*5")},
        {RightNestedSum(201, U("1")), RightNestedSum(201, U("2"))},
        {RightNestedSum(202, U("1")), RightNestedSum(202, U("2"))},
        {QString(1001, u'(') + U("7") + QString(1001, u')'),
         QString(1001, u'(') + U("8") + QString(1001, u')')},
        {U("2 3"), U("4 5")},  // not what preparation gives, but evaluated alike
    };
    for (const QStringList& texts : shapes)
        for (const QString& text : texts) ExpectSameAsFresh(text);
}

TEST_F(SharedParses, AgreeWithAFreshParseOnRandomTextsOfSharedShapes) {
    const QStringList parts = {U("("), U(")"), U("+"),   U("-"),   U("*"),   U("/"),
                               U("%"), U("^"), U("sin"), U("log"), U("int"), U("pi"),
                               U("e"), U("x"), U("1e5"), U("#"),   U("#"),   U("#")};
    const QStringList numbers = {U("0"),        U("1"),  U("7"),
                                 U("2.5"),      U(".."), U("3000000000"),
                                 U("0.000001"), U("12"), U("1") + QString(320, u'0')};
    // A fixed seed yields the same texts on every run.
    std::mt19937 random(19);
    for (int shape = 0; shape < 20000; ++shape) {
        QStringList pieces;
        const int length = 1 + int(random() % 12);
        for (int i = 0; i < length; ++i) pieces += parts[int(random() % parts.size())];
        // Each shape gets five variants. Every "#" draws its number separately, so the variants
        // share operators and differ in numbers. "#" appears three times in parts, so number slots
        // come up more often than any single operator.
        for (int variant = 0; variant < 5; ++variant) {
            QString text;
            for (const QString& piece : pieces)
                text += piece == u"#" ? numbers[int(random() % numbers.size())] : piece;
            ExpectSameAsFresh(text);
        }
    }
}
