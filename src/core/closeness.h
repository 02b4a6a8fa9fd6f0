// How far a typed word is from the word a child may have meant, counted as
// typing slips: a letter missing, added or wrong, or two neighbours swapped,
// each costs one; a Latin letter typed for its Cyrillic twin (a, e, o, p, c,
// x, y) costs nothing, since both look the same on the screen.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace ziglet {

int TypingDistance(QStringView typed, QStringView word);

// The most slips a word of this many letters may carry and still be recognised.
constexpr int TypingSlack(qsizetype letters) {
    return letters <= 4 ? 1 : 2;
}

// The candidate nearest to `typed` within its slack. A candidate is a list of
// spellings of one word (вперед, вперёд), the first the one offered. None when
// `typed` is a spelling of some candidate, when nothing is close enough, or
// when two candidates are equally close: a wrong guess is worse than none.
std::optional<QString> NearestWord(QStringView typed, const std::vector<QStringList>& candidates);

}  // namespace ziglet
