/*
 * Finds patterns in a changing text while each tracker keeps a clean mark. First searches only
 * from that mark and moves it to the match found, or to the end. ReplaceTracked edits the text,
 * then calls Changed on every tracker, which rescans only the positions an edit could affect.
 */
#include "expr/occurrences.h"

#include <algorithm>

namespace ziglet {

bool Pattern::MatchesAt(QStringView text, qsizetype at) const {
    if (at < 0 || at + Length() > text.size()) return false;
    qsizetype i = at;
    if (!lead.isNull() && text[i++] != lead) return false;
    if (!text.sliced(i).startsWith(name)) return false;
    i += name.size();
    if (!text.sliced(i).startsWith(suffix)) return false;
    i += suffix.size();
    return notFollowedBy.isEmpty() || !text.sliced(i).startsWith(notFollowedBy);
}

qsizetype Pattern::Find(QStringView text, qsizetype from) const {
    const qsizetype lead = LeadLength();
    // The name is searched without the lead, so each hit is checked whole from one character
    // earlier.
    for (qsizetype i = FindText(text, name, from + lead); i >= 0; i = FindText(text, name, i + 1))
        if (MatchesAt(text, i - lead)) return i - lead;
    return -1;
}

qsizetype Occurrences::First(QStringView text) {
    const qsizetype at = pattern.Find(text, clean);
    clean = at < 0 ? text.size() : at;
    return at;
}

void Occurrences::Changed(QStringView text, qsizetype at, qsizetype removed, qsizetype inserted) {
    // Matches that reach into the change may have appeared or gone; the text
    // before them is as it was, the text after it only moved.
    const qsizetype low = std::max<qsizetype>(0, at - pattern.Reach() + 1);
    // A mark at or before the first position the change can reach stays true.
    if (clean <= low) return;
    const qsizetype high = at + inserted;
    // Reach 3, change at 10 removing 2 and inserting 5, clean 20: low 8, high 15, next 23.
    // Positions 8 to 14 are rescanned.
    qsizetype next = clean >= at + removed ? clean + inserted - removed : high;
    for (qsizetype s = low; s < high && s < next; ++s) {
        if (pattern.MatchesAt(text, s)) {
            next = s;
            break;
        }
    }
    clean = next;
}

QString Spliced(QStringView text, std::span<const qsizetype> positions, qsizetype length,
                QStringView value) {
    // The exact length is set up front, which holds only if positions do not overlap.
    QString out(text.size() + qsizetype(positions.size()) * (value.size() - length),
                Qt::Uninitialized);
    QChar* w = out.data();
    qsizetype from = 0;
    for (const qsizetype at : positions) {
        w = std::copy(text.begin() + from, text.begin() + at, w);
        w = std::copy(value.begin(), value.end(), w);
        from = at + length;
    }
    std::copy(text.begin() + from, text.end(), w);
    return out;
}

void ReplaceTracked(QString& text, qsizetype at, qsizetype length, QStringView value,
                    std::span<Occurrences> trackers) {
    text.replace(at, length, value.data(), value.size());
    for (Occurrences& o : trackers) o.Changed(text, at, length, value.size());
}

}  // namespace ziglet
