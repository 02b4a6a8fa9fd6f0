/*
 * Guesses what an unknown line meant. After a known picture and a point, the following name is
 * compared only with the property words. Otherwise the first name is compared with standalone
 * command spellings and with variable and picture names. If nothing is close, an assignment to an
 * undeclared name gets its missing declaration.
 */
#include "interp/line_hints.h"

#include "core/closeness.h"
#include "core/slip_hints.h"
#include "core/text.h"
#include "words/words.h"

namespace ziglet {

namespace {

// Shorter words are too often one slip from another word to guess at.
constexpr int ShortestGuessed = 3;

bool IsNameCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// The letters, digits and underscores at the start, so "x1 = 5" gives "x1"; empty when the text
// begins with anything else.
QStringView LeadingName(QStringView text) {
    qsizetype end = 0;
    while (end < text.size() && IsNameCharacter(text[end])) ++end;
    return text.first(end);
}

// Spellings with a blank are skipped, since a leading name never holds one; a word left with no
// spellings adds no group.
void AddSpellings(std::vector<QStringList>& candidates, const Word& word) {
    QStringList spellings;
    for (const char16_t* spelling : word.spellings)
        if (spelling && !QStringView(spelling).contains(u' '))
            spellings << QString::fromUtf16(spelling);
    if (!spellings.isEmpty()) candidates.push_back(spellings);
}

// What may begin a line: the commands that stand alone and the program's names.
std::vector<QStringList> LineBeginnings(const Machine& m) {
    std::vector<QStringList> candidates;
    for (const Word& word : LanguageWords)
        if ((word.use == WordUse::Command || word.use == WordUse::Prefix) &&
            word.colour != Colouring::AfterPoint)
            AddSpellings(candidates, word);
    // Rows start at 1, and each name is a group with a single spelling.
    for (int i = 1; i <= m.run.VariableCount(); ++i)
        candidates.push_back({m.run.variables[i].name});
    for (int i = 1; i <= m.stage.PictureCount(); ++i)
        candidates.push_back({m.stage.pictures[i].name});
    return candidates;
}

// The words after a picture's name and its point.
std::vector<QStringList> PropertyWords() {
    std::vector<QStringList> candidates;
    for (const PictureWord& p : PictureWords) {
        const QStringView text = p.word.Text();
        // Only property words written with a leading point count; the point is dropped here and
        // put back by the hint.
        if (text.startsWith(u'.')) candidates.push_back({text.sliced(1).toString()});
    }
    return candidates;
}

bool IsPicture(const Machine& m, QStringView name) {
    for (int i = 1; i <= m.stage.PictureCount(); ++i)
        if (m.stage.pictures[i].name == name) return true;
    return false;
}

}  // namespace

QString UnknownLineHint(const Machine& m, const QString& code) {
    const QString line = TrimBlanks(code);
    const QStringView word = LeadingName(line);
    if (word.isEmpty()) return {};
    const QStringView rest = QStringView(line).sliced(word.size());
    // "кот.мсето 10, 10": the property of a picture the program has.
    if (rest.startsWith(u'.') && IsPicture(m, word)) {
        const QStringView property = LeadingName(rest.sliced(1));
        // A short property gives no hint at all: a line naming a known picture never falls through
        // to the other guesses.
        if (property.size() < ShortestGuessed) return {};
        const std::optional<QString> nearest = NearestWord(property, PropertyWords());
        return nearest ? MaybeHint(word.toString() + u'.' + *nearest) : QString();
    }
    // A close word takes precedence over the declaration hint below.
    if (word.size() >= ShortestGuessed)
        if (const std::optional<QString> nearest = NearestWord(word, LineBeginnings(m)))
            return MaybeHint(*nearest);
    // "x = 5" with no "переменная x" above.
    if (TrimBlanks(rest.toString()).startsWith(u'=') && !word.front().isDigit())
        return QStringLiteral("Нужно объявить: переменная ") + word.toString();
    return {};
}

}  // namespace ziglet
