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

}  // namespace ziglet
