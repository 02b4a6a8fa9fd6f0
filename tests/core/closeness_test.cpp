#include "core/closeness.h"

#include <gtest/gtest.h>

#include "support/utf8.h"

namespace ziglet {
namespace {

TEST(TypingDistance, CountsSlipsAsAChildMakesThem) {
    const struct {
        const char* typed;
        const char* word;
        int slips;
    } cases[] = {
        {"вперед", "вперед", 0},  {"вперд", "вперед", 1},  // a letter missing
        {"впперед", "вперед", 1},                          // one added
        {"вперад", "вперед", 1},                           // one wrong
        {"впреед", "вперед", 1},                           // two neighbours swapped
        {"напрво", "направо", 1}, {"павторить", "повторить", 1},
        {"вперeд", "вперед", 0},  // a Latin e for the Cyrillic one
        {"cтоp", "стор", 0},      // Latin c and p
        {"", "кот", 3},           {"кот", "", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypingDistance(U(c.typed), U(c.word)), c.slips) << c.typed << " / " << c.word;
}

TEST(NearestWord, OffersOneWordWithinItsSlackAndNeverTheWordTyped) {
    const std::vector<QStringList> words = {
        {U("вперед"), U("вперёд")}, {U("назад")},    {U("кот")}, {U("кит")},
        {U("повторить")},           {U("повторять")}};
    const struct {
        const char* typed;
        const char* offered;  // empty: nothing
    } cases[] = {
        {"вперд", "вперед"},  // the first spelling, not a tie between spellings
        {"впрёд", "вперед"},
        {"назд", "назад"},
        {"назад", ""},   // the word itself
        {"вперёд", ""},  // another spelling of it
        {"кат", ""},     // кот and кит are equally close
        {"кто", "кот"},  // a swap counts one; кит is two away
        {"пвторить", "повторить"},
        {"повторит", "повторить"},  // one from повторить, two from повторять
        {"повторть", ""},           // one letter from either
        {"хвост", ""},              // nothing close
        {"кошка", ""},              // three letters changed in a short word
    };
    for (const auto& c : cases) {
        const std::optional<QString> offered = NearestWord(U(c.typed), words);
        EXPECT_EQ(offered.value_or(QString()), U(c.offered)) << c.typed;
    }
}

}  // namespace
}  // namespace ziglet
