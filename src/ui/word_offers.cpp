#include "ui/word_offers.h"

#include <algorithm>
#include <tuple>

#include "words/words.h"

namespace ziglet {

int TypoDistance(QStringView a, QStringView b) {
    const qsizetype n = a.size(), m = b.size();
    // Three rows of the table: a swap looks two rows back.
    std::vector<int> before(m + 1), last(m + 1), row(m + 1);
    for (qsizetype j = 0; j <= m; ++j) last[j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        row[0] = int(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[m];
}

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

    const int allowed = TyposAllowed(letters.size());
    // (0 for a beginning, 1 for a typo; the typo's edits; the length; the candidate)
    std::vector<std::tuple<int, int, qsizetype, std::size_t>> found;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        if (std::ranges::find(spelledWhole, candidates[k].word) != spelledWhole.end()) continue;
        const QString& word = lowered[k];
        if (word.startsWith(letters)) {
            found.emplace_back(0, 0, word.size(), k);
            continue;
        }
        if (letters.size() < 3) continue;
        int edits = TypoDistance(letters, word);
        if (letters.size() >= 4 && word.size() > letters.size())
            edits = std::min(edits, TypoDistance(letters, QStringView(word).left(letters.size())));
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
