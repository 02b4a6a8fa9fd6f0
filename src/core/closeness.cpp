/*
 * Counts typing slips between a typed word and a word it may stand for, and picks one nearest
 * candidate. Seen maps every letter before any comparison, TypingDistance fills an edit table over
 * the mapped letters, and NearestWord scores each spelling of each candidate against TypingSlack.
 * It keeps the best score per candidate and refuses exact spellings and ties.
 */
#include "core/closeness.h"

#include <algorithm>
#include <limits>

namespace ziglet {

namespace {

// The Cyrillic letter a Latin one looks like, or the letter itself.
QChar Seen(QChar c) {
    switch (c.unicode()) {
        case u'a':
            return u'а';
        case u'e':
            return u'е';
        case u'o':
            return u'о';
        case u'p':
            return u'р';
        case u'c':
            return u'с';
        case u'x':
            return u'х';
        case u'y':
            return u'у';
        default:
            return c.toLower();
    }
}

}  // namespace

int TypingDistance(QStringView typed, QStringView word) {
    // Optimal string alignment: each letter edited once, a swap of two
    // neighbours one edit. Three rows of the table: a swap looks two rows back.
    const qsizetype n = typed.size(), k = word.size();
    std::vector<int> before(k + 1), last(k + 1), row(k + 1);
    for (qsizetype j = 0; j <= k; ++j) last[j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        row[0] = int(i);
        const QChar a = Seen(typed[i - 1]);
        for (qsizetype j = 1; j <= k; ++j) {
            const QChar b = Seen(word[j - 1]);
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (a == b ? 0 : 1)});
            // This handles a swap of neighbours: typed "ab" against "ba" reaches row[2] =
            // before[0] + 1 = 1 here, where plain edits alone would give 2.
            if (i > 1 && j > 1 && a == Seen(word[j - 2]) && Seen(typed[i - 2]) == b)
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[k];
}

std::optional<QString> NearestWord(QStringView typed, const std::vector<QStringList>& candidates) {
    int best = std::numeric_limits<int>::max();
    std::optional<QString> nearest;
    bool tie = false;
    for (const QStringList& spellings : candidates) {
        if (spellings.isEmpty()) continue;
        int distance = std::numeric_limits<int>::max();
        for (const QString& spelling : spellings) {
            // The exact check compares raw text, so a word typed with a Latin twin for a Cyrillic
            // letter scores 0 but is not an exact match, and that candidate is offered.
            if (spelling == typed) return std::nullopt;
            const int slips = TypingDistance(typed, spelling);
            if (slips <= TypingSlack(spelling.size())) distance = std::min(distance, slips);
        }
        if (distance == std::numeric_limits<int>::max() || distance > best) continue;
        // A different candidate at the same distance marks a tie; one whose first spelling equals
        // the current nearest does not.
        if (distance == best && nearest != spellings.first()) {
            tie = true;
            continue;
        }
        // A strictly closer candidate clears any earlier tie.
        if (distance < best) tie = false;
        best = distance;
        nearest = spellings.first();
    }
    if (tie) return std::nullopt;
    return nearest;
}

}  // namespace ziglet
