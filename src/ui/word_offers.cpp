/*
 * Ranks offers by sorting tuples: beginnings come before typos, then fewer edits, then shorter
 * words, and the candidate's place in the list breaks any tie. The candidates are lowered once and
 * compared with the lowered letters. Every spelling of a word already typed whole is left out.
 * LanguageOffers builds its list once, numbering the language's rows from 1 so that the spellings
 * of one row share a number.
 */
#include "ui/word_offers.h"

#include <algorithm>
#include <tuple>

#include "core/closeness.h"
#include "words/words.h"

namespace ziglet {

RankedOffers RankOffers(QStringView typed, const std::vector<OfferCandidate>& candidates) {
    RankedOffers offers;
    const QString letters = typed.toString().toLower();
    std::vector<int> spelledWhole;
    std::vector<QString> lowered;
    lowered.reserve(candidates.size());
    for (const OfferCandidate& c : candidates) {
        lowered.push_back(c.text.toLower());
        if (lowered.back() == letters) spelledWhole.push_back(c.word);
    }
    offers.typedWhole = !spelledWhole.empty();

    const int allowed = TypingSlack(letters.size());
    // (0 for a beginning, 1 for a typo; the typo's edits; the length; the candidate)
    std::vector<std::tuple<int, int, qsizetype, std::size_t>> found;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (std::ranges::find(spelledWhole, candidates[k].word) != spelledWhole.end()) continue;
        const QString& word = lowered[k];
        if (word.startsWith(letters)) {
            found.emplace_back(0, 0, word.size(), k);
            continue;
        }
        // Fewer than three letters only ever match beginnings.
        if (letters.size() < 3) continue;
        int edits = TypingDistance(letters, word);
        // Typed "чепр" is compared both with the whole of "черепаха" and with its first four
        // letters "чере", and the smaller count of edits is kept.
        if (letters.size() >= 4 && word.size() > letters.size())
            edits =
                std::min(edits, TypingDistance(letters, QStringView(word).left(letters.size())));
        if (edits <= allowed) found.emplace_back(1, edits, word.size(), k);
    }
    std::ranges::sort(found);
    for (const auto& entry : found) offers.best.push_back(std::get<3>(entry));
    return offers;
}

const std::vector<OfferCandidate>& LanguageOffers() {
    static const std::vector<OfferCandidate> offers = [] {
        std::vector<OfferCandidate> list;
        int word = 0;
        for (const Word& row : LanguageWords) {
            // The count rises before a row can be skipped, so each word's number is its row's
            // place counted from 1, skipped rows included.
            ++word;
            if (row.use == WordUse::Phrase || row.colour == Colouring::Plain) continue;
            auto add = [&](const char16_t* text) {
                if (text && std::u16string_view(text).size() >= 3)
                    list.push_back({QString::fromUtf16(text), word});
            };
            if (row.colour == Colouring::Starts)
                std::ranges::for_each(row.starts, add);
            else
                std::ranges::for_each(row.spellings, add);
        }
        return list;
    }();
    return offers;
}

}  // namespace ziglet
