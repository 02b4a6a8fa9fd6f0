/*
 * Decides what the editor may offer from the text before the caret alone. Quotes and comments rule
 * everything out. An "=" after a picture, background or sound name asks for files from that kind's
 * folder. A word after the jump phrase asks for labels. Otherwise a word of two letters or more
 * asks for words, unless it is the name a declaration makes.
 */
#include "ui/offer_place.h"

#include "platform/files.h"
#include "words/keywords.h"

namespace ziglet {

namespace {

constexpr int LettersToOffer = 2;
constexpr Keyword SoundWord = Listed(u"звук");

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// The folder whose files the line's "=" takes, or empty.
QString FolderAssigned(QStringView head, const std::function<bool(const QString&)>& isPicture) {
    const QString name = head.trimmed().toString().toLower();
    if (name == keyword::Background.Text()) return BackgroundsFolder;
    if (name == SoundWord.Text()) return SoundsFolder;
    if (!name.isEmpty() && isPicture && isPicture(name)) return PicturesFolder;
    return {};
}

// After "перейти к ", however many blanks, on its own or after "то".
bool NamesALabel(QStringView before) {
    if (before.isEmpty() || !before.back().isSpace()) return false;
    const QStringView t = before.trimmed();
    const QStringView jump = keyword::JumpTo.Text();
    if (!t.endsWith(jump, Qt::CaseInsensitive)) return false;
    return t.size() == jump.size() || t[t.size() - jump.size() - 1].isSpace();
}

// After "переменная " or "картинка ": the name being made.
bool NamesADeclaration(QStringView before) {
    const QStringView t = before.trimmed();
    for (const Keyword& declaring : {keyword::Variable, keyword::Picture})
        if (t.compare(declaring.Text(), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

OfferPlace OfferPlaceAt(QStringView line, int column,
                        const std::function<bool(const QString&)>& isPicture) {
    if (column < 0 || column > line.size()) return {};
    const QStringView before = line.left(column);
    // In a comment or a text in quotes nothing is offered.
    if (before.contains(u'\'') || before.count(u'"') % 2 == 1) return {};

    // Only the first "=" counts, and files need something after it: with the caret right after the
    // "=", the word rules below run and find no word there.
    if (const qsizetype equals = before.indexOf(u'='); equals >= 0) {
        const QString folder = FolderAssigned(before.left(equals), isPicture);
        const QStringView after = before.mid(equals + 1);
        if (!folder.isEmpty() && !after.isEmpty()) {
            // Blanks after the "=" are skipped so that the typed part starts at the file name. For
            // "x =  ab", where x is a declared picture, with the caret at the end, start is 7 and
            // typed is "ab".
            qsizetype start = equals + 1;
            while (start < column && line[start].isSpace()) ++start;
            return {OfferKind::Files, int(start), line.mid(start, column - start).toString(),
                    folder};
        }
    }

    // A caret inside a word, rather than at its end, gets no offer.
    if (column < line.size() && IsWordCharacter(line[column])) return {};
    int start = column;
    while (start > 0 && IsWordCharacter(line[start - 1])) --start;
    // The label case comes before the length rule, so labels are offered before any letter is
    // typed.
    if (NamesALabel(line.left(start)))
        return {OfferKind::Labels, start, line.mid(start, column - start).toString(), {}};
    if (column - start < LettersToOffer || !line[start].isLetter()) return {};
    // The name a declaration makes is new, so nothing is offered for it.
    if (NamesADeclaration(line.left(start))) return {};
    return {OfferKind::Words, start, line.mid(start, column - start).toString(), {}};
}

}  // namespace ziglet
