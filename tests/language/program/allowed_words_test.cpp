// A task's word list: a line whose command is not on it stops the load on
// that line; every spelling of a listed word is allowed; without a list
// nothing changes.
#include <gtest/gtest.h>

#include "support/program_run.h"
#include "words/words.h"

namespace ziglet {
namespace {

std::vector<int> Rows(std::initializer_list<const char*> words) {
    std::vector<int> rows;
    for (const char* word : words)
        for (int row : RowsSpelled(U(word))) rows.push_back(row);
    return rows;
}

struct WordsCase {
    const char* name;
    std::initializer_list<const char*> allowed;
    std::initializer_list<const char*> program;
    int failedLine;    // 0: loads
    const char* word;  // the word the message names
};

class AllowedWordsTest : public testing::TestWithParam<WordsCase> {};

TEST_P(AllowedWordsTest, LoadsOrNamesTheWord) {
    const WordsCase& c = GetParam();
    ProgramRun run(c.program);
    run.m.rules.allowedWords = Rows(c.allowed);
    run.Load();
    EXPECT_EQ(run.m.program.loadFailed, c.failedLine != 0);
    EXPECT_EQ(run.m.program.loadFailedLine, c.failedLine);
    if (c.failedLine) {
        EXPECT_EQ(run.Message(), LineMessage(c.failedLine, U("В этом задании без «") + U(c.word) +
                                                               U("» можно обойтись.")));
    }
}

const WordsCase WordsCases[] = {
    {"AllListed",
     {"вперед", "направо", "повторить"},
     {"повторить 4 {", "вперед 100", "направо 90", "}"},
     0,
     ""},
    {"OtherSpellingOfAListedWord", {"вперед"}, {"вперёд 10"}, 0, ""},
    {"FirstUnlistedLineNamed", {"вперед"}, {"вперед 10", "налево 90", "назад 5"}, 2, "налево"},
    {"SpellingAsWritten", {"направо"}, {"направо 5", "вперёд 10"}, 2, "вперёд"},
    {"TurtlePrefix", {"вперед"}, {"черепаха.вперед 10", "черепаха.назад 10"}, 2, "назад"},
    // повторить and повторять are both loops, but two words of the table.
    {"RowNotKind",
     {"повторить", "переменная"},
     {"переменная и", "повторять для и = 1 до 2 {", "}"},
     2,
     "повторять"},
    {"Declaration", {"вперед"}, {"переменная и", "вперед и"}, 1, "переменная"},
    {"ConditionParts", {"если", "вперед"}, {"если 1 = 1 то вперед 5 иначе налево 5"}, 1, "налево"},
    {"CommentsAndAssignmentsFree", {"переменная"}, {"переменная а", "а = 5 ' налево"}, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Words, AllowedWordsTest, testing::ValuesIn(WordsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AllowedWordsTest, NoListAllowsEveryWord) {
    ProgramRun run({"налево 90", "назад 5"});
    run.Load();
    EXPECT_FALSE(run.m.program.loadFailed);
}

}  // namespace
}  // namespace ziglet
