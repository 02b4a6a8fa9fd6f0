/*
 * Answers two lookups over LanguageWords, comparing the whole name exactly, case included, with
 * each non-null spelling.
 */
#include "words/words.h"

namespace ziglet {

bool IsReservedWord(QStringView name) {
    for (const Word& word : LanguageWords) {
        if (!word.reserved) continue;
        for (const char16_t* spelling : word.spellings)
            if (spelling && name == QStringView(spelling)) return true;
    }
    return false;
}

std::vector<int> RowsSpelled(QStringView spelling) {
    std::vector<int> rows;
    for (int row = 0; row < int(std::size(LanguageWords)); ++row)
        for (const char16_t* s : LanguageWords[row].spellings)
            if (s && spelling == QStringView(s)) {
                rows.push_back(row);
                // One match per row is enough, so a row listing the same spelling twice still
                // appears only once.
                break;
            }
    return rows;
}

}  // namespace ziglet
