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
    // Optimal string alignment: edits, each letter edited once, a swap of two neighbours one.
    const qsizetype n = typed.size(), k = word.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(k + 1, 0));
    for (qsizetype i = 0; i <= n; ++i) d[i][0] = int(i);
    for (qsizetype j = 0; j <= k; ++j) d[0][j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        for (qsizetype j = 1; j <= k; ++j) {
            const int cost = Seen(typed[i - 1]) == Seen(word[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && Seen(typed[i - 1]) == Seen(word[j - 2]) &&
                Seen(typed[i - 2]) == Seen(word[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][k];
}

std::optional<QString> NearestWord(QStringView typed, const std::vector<QStringList>& candidates) {
    int best = std::numeric_limits<int>::max();
    std::optional<QString> nearest;
    bool tie = false;
    for (const QStringList& spellings : candidates) {
        if (spellings.isEmpty()) continue;
        int distance = std::numeric_limits<int>::max();
        for (const QString& spelling : spellings) {
            if (spelling == typed) return std::nullopt;
            const int slips = TypingDistance(typed, spelling);
            if (slips <= TypingSlack(spelling)) distance = std::min(distance, slips);
        }
        if (distance == std::numeric_limits<int>::max() || distance > best) continue;
        if (distance == best && nearest != spellings.first()) {
            tie = true;
            continue;
        }
        if (distance < best) tie = false;
        best = distance;
        nearest = spellings.first();
    }
    if (tie) return std::nullopt;
    return nearest;
}

}  // namespace ziglet
