// The words the editor offers for the letters typed so far, best first:
// words that begin with the letters (shorter first), then words the letters
// would be with a typo or two. The same ranking serves the language's words,
// the program's names and the files of a folder.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace ziglet {

struct OfferCandidate {
    QString text;
    int word = 0;  // the spellings of one word share it ("вперед", "вперёд")
};

struct RankedOffers {
    std::vector<std::size_t> best;  // indices of the candidates, best first
    bool typedWhole = false;        // the letters already are one of the words
};

// Case is ignored. A word the letters already spell whole is not offered, nor
// its other spellings. Typos are looked for from three letters on in the
// whole word, from four also in its beginning as long as the letters (fewer
// would find most words).
RankedOffers RankOffers(QStringView typed, const std::vector<OfferCandidate>& candidates);

// The language's words worth offering: those the editor colours on their own
// (for a command coloured by its line beginnings, those: "поднять перо"),
// three letters or more.
const std::vector<OfferCandidate>& LanguageOffers();

}  // namespace ziglet
