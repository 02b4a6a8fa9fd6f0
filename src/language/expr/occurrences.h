// Substitution replaces the first occurrence of a pattern again and again in a
// text that changes under it. Each pattern remembers how far the text is known
// to hold none of it, so that a line with thousands of references is searched
// once, and only the neighbourhood of a change is looked at again.
#pragma once

#include <QString>
#include <QStringView>
#include <span>
#include <string_view>

namespace ziglet {

// The first occurrence of the needle at or after `from`, or -1. Expressions are
// short and names shorter: a plain scan costs less than setting up a general search.
inline qsizetype FindText(QStringView text, QStringView needle, qsizetype from = 0) {
    if (from > text.size()) return -1;
    const std::u16string_view t(text.utf16(), std::size_t(text.size()));
    const auto at =
        t.find(std::u16string_view(needle.utf16(), std::size_t(needle.size())), std::size_t(from));
    return at == std::u16string_view::npos ? -1 : qsizetype(at);
}

// Is the character one of the set? The sets are a few characters long, and
// this runs for every character of every expression.
inline bool OneOf(QChar c, QStringView set) {
    for (QChar s : set)
        if (s == c) return true;
    return false;
}

// Which characters a text may hold, by their code modulo 64: a name whose
// first character is not among them cannot occur, so most names of a program
// are dismissed without a search.
class CharFilter {
public:
    explicit CharFilter(QStringView text) { Add(text); }
    void Add(QStringView text) {
        for (QChar c : text) bits |= Bit(c);
    }
    bool MayHold(QStringView name) const { return name.isEmpty() || (bits & Bit(name.front())); }

private:
    static quint64 Bit(QChar c) { return quint64(1) << (c.unicode() & 63); }
    quint64 bits = 0;
};

// [lead] name suffix, not followed by notFollowedBy. The views must outlive it.
struct Pattern {
    QChar lead;  // the null character: no lead
    QStringView name;
    QStringView suffix;
    QStringView notFollowedBy;

    qsizetype LeadLength() const { return lead.isNull() ? 0 : 1; }
    qsizetype Length() const { return LeadLength() + name.size() + suffix.size(); }
    // How many characters from a position decide whether it matches.
    qsizetype Reach() const { return Length() + notFollowedBy.size(); }
    bool MatchesAt(QStringView text, qsizetype at) const;
    // The first match at or after `from`, or -1.
    qsizetype Find(QStringView text, qsizetype from = 0) const;
};

class Occurrences {
public:
    explicit Occurrences(const Pattern& p) : pattern(p) {}
    Occurrences() = default;

    const Pattern& Of() const { return pattern; }
    // The leftmost match, or -1.
    qsizetype First(QStringView text);
    // The text changed: `removed` characters at `at` became `inserted` ones.
    void Changed(QStringView text, qsizetype at, qsizetype removed, qsizetype inserted);

private:
    Pattern pattern;
    qsizetype clean = 0;  // no match begins before this position
};

// The text with `length` characters at each position (ascending, apart)
// replaced by the value, built in one allocation.
QString Spliced(QStringView text, std::span<const qsizetype> positions, qsizetype length,
                QStringView value);

// Replaces `length` characters at `at` by the value and tells every tracker.
void ReplaceTracked(QString& text, qsizetype at, qsizetype length, QStringView value,
                    std::span<Occurrences> trackers);

}  // namespace ziglet
