#include "expr/variable_template.h"

#include <gtest/gtest.h>

#include <random>

#include "expr/preparation.h"
#include "running_machine.h"
#include "support/utf8.h"

using namespace ziglet;

namespace {

// Names in the load pass's order (longest first), with overlapping and
// self-overlapping ones ("aa", "aba"), a name inside another ("ab", "b") and
// a Russian one; each can hold any kind of value a run writes.
class Template : public RunningMachine {
protected:
    Template() : RunningMachine(2) {
        for (const char* name : {"aba", "ab", "aa", "кот", "a", "b", "i"}) {
            VariableRow row;
            row.name = U(name);
            m.run.variables.push_back(row);
        }
    }

    void Set(const char* name, const char* value) {
        for (VariableRow& row : m.run.variables)
            if (row.name == U(name)) row.value = U(value);
    }
};

const char* const Values[] = {" 5", "-3", "7", ".5", "-.25", " .125", " 1E+20", "1E-05", "0", " 0"};

}  // namespace

// The marked text with the values spliced in is what the full preparation
// gives, whatever the values: blanks and signs at a value's start decide
// whether a name just before it is recognised.
TEST_F(Template, SplicedValuesGiveTheFullPreparation) {
    const char* const texts[] = {
        "1 + i / 80", "i",    " i ",   "ii",    "i i",        "iii+1", "ab",
        "aba",        "abab", "aab",   "aaa",   "a-b",        "a--b",  "(a)-(b)",
        "a^-b",       "b a",  "ab+ba", "2*a*i", "a b ab aba", "a)b",   "ib",
        "bi",         "b-i",  "-i",    "i-",    "aba ab a b", "1E+i",  "i)",
    };
    for (const char* text : texts) {
        const QString expression = U(text);
        const auto made = VariableTemplate::For(m, expression);
        ASSERT_TRUE(made) << text;
        for (const char* first : Values)
            for (const char* second : Values) {
                Set("a", first);
                Set("b", second);
                Set("i", second);
                Set("ab", first);
                Set("aa", second);
                Set("aba", first);
                Set("кот", second);
                EXPECT_EQ(made->Prepared(m), PrepareExpression(m, expression))
                    << text << " with " << first << ", " << second;
            }
    }
}

// Random texts of names, numbers, operators and blanks, with random values.
TEST_F(Template, RandomTextsGiveTheFullPreparation) {
    const char* const pieces[] = {"a", "b", "i", "ab", "aa", "aba", "кот", " ",  "+",
                                  "-", "*", "/", "^",  "(",  ")",   "1",   "80", "E"};
    std::mt19937 random(20261213);
    int compared = 0;
    for (int n = 0; n < 3000; ++n) {
        QString text;
        const int count = 1 + int(random() % 8);
        for (int k = 0; k < count; ++k) text += U(pieces[random() % std::size(pieces)]);
        const auto made = VariableTemplate::For(m, text);
        if (!made) continue;
        for (int round = 0; round < 4; ++round) {
            for (const char* name : {"a", "b", "i", "ab", "aa", "aba", "кот"})
                Set(name, Values[random() % std::size(Values)]);
            ASSERT_EQ(made->Prepared(m), PrepareExpression(m, text)) << text.toStdString();
            ++compared;
        }
    }
    EXPECT_GT(compared, 5000);
}

// Texts that need more than the variables, names that a value could hold or
// complete, and values that are no number's text are prepared in full.
TEST_F(Template, OtherReferencesAndUnsafeNamesArePreparedInFull) {
    for (const char* text : {"i + .x", "датчик + i", "i.5", "12", "c + 1"})
        EXPECT_FALSE(VariableTemplate::For(m, U(text))) << text;

    for (const char* name : {"x1", "E", "aE"}) {
        Machine other(host);
        VariableRow row;
        row.name = U(name);
        other.run.variables.push_back(row);
        EXPECT_FALSE(VariableTemplate::For(other, U("1 + ") + U(name))) << name;
    }

    const auto made = VariableTemplate::For(m, U("a + 1"));
    ASSERT_TRUE(made);
    Set("a", "abc");
    EXPECT_EQ(made->Prepared(m), PrepareExpression(m, U("a + 1")));
    Set("a", "");
    EXPECT_EQ(made->Prepared(m), PrepareExpression(m, U("a + 1")));

    // Names declared again since (another program loaded): fewer rows, other names.
    Set("a", " 2");
    EXPECT_EQ(made->Prepared(m).toStdString(), "2+1");
    m.run.variables.resize(2);
    m.run.variables[1].name = U("a +");
    ++m.program.variableDeclarations;
    EXPECT_EQ(made->Prepared(m), PrepareExpression(m, U("a + 1")));
}
