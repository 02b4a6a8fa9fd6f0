#include "ui/manual_anchors.h"

#include <algorithm>

#include "words/keywords.h"

namespace ziglet {

namespace {

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// The section of a word's row; the words of a phrase ("поднять перо",
// "конец условия") have rows of their own for it.
QString SectionOfWord(QStringView word) {
    for (const Word& entry : LanguageWords) {
        if (entry.anchor.empty()) continue;
        for (const char16_t* spelling : entry.spellings)
            if (spelling && word.compare(QStringView(spelling), Qt::CaseInsensitive) == 0)
                return QString::fromUtf16(entry.anchor.data(), qsizetype(entry.anchor.size()));
    }
    return {};
}

// The section of the whole line: the loop forms, labels, properties after a
// point, and then its first word that has one.
QString SectionOfLine(QStringView line) {
    const QStringView code = line.left(line.indexOf(u'\'') < 0 ? line.size() : line.indexOf(u'\''));
    const QStringView t = code.trimmed();
    if (t.isEmpty())
        return line.trimmed().startsWith(u'\'') ? QStringLiteral("комментарий") : QString();
    if (t.size() > 1 && t.indexOf(u':') == t.size() - 1) return QStringLiteral("метка");
    const QString lower = t.toString().toLower();
    if (lower.startsWith(u"повтор")) {
        if (lower.contains(u" для ")) return QStringLiteral("повторять-для");
        if (lower.contains(u" пока ")) return QStringLiteral("повторять-пока");
    }
    if (lower.startsWith(u"конец событ") || lower.startsWith(u"нажата"))
        return QStringLiteral("событие");
    if (lower.startsWith(keyword::TurtlePrefix.Text())) return QStringLiteral("черепаха");
    int start = 0;
    for (int i = 0; i <= lower.size(); ++i) {
        if (i < lower.size() && IsWordCharacter(lower[i])) continue;
        if (i > start) {
            if (const QString section = SectionOfWord(QStringView(lower).mid(start, i - start));
                !section.isEmpty())
                return section;
            // A name and a point: a picture's command.
            if (i < lower.size() && lower[i] == u'.' && start == 0)
                return QStringLiteral("свойства-картинки");
            // A name and "=": an assignment.
            if (start == 0 && QStringView(lower).mid(i).trimmed().startsWith(u'='))
                return QStringLiteral("переменная");
        }
        start = i + 1;
    }
    return {};
}

}  // namespace

QString ManualAnchor(QStringView line, int column) {
    column = std::clamp(column, 0, int(line.size()));
    const qsizetype comment = line.indexOf(u'\'');
    if (comment >= 0 && column > comment) return QStringLiteral("комментарий");
    int start = column, end = column;
    while (start > 0 && IsWordCharacter(line[start - 1])) --start;
    while (end < line.size() && IsWordCharacter(line[end])) ++end;
    const QStringView word = line.mid(start, end - start);
    if (word.isEmpty()) return SectionOfLine(line);
    if (start > 0 && line[start - 1] == u'.')
        return line.trimmed().startsWith(keyword::TurtlePrefix.Text(), Qt::CaseInsensitive)
                   ? QStringLiteral("черепаха")
                   : QStringLiteral("свойства-картинки");
    // Words whose section depends on the rest of the line: "перо" after
    // "поднять", the verbs of the three loops.
    for (const Keyword& open : {Keyword(Listed(u"перо")), keyword::Repeat, keyword::Repeating})
        if (word.compare(open.Text(), Qt::CaseInsensitive) == 0) return SectionOfLine(line);
    if (const QString section = SectionOfWord(word); !section.isEmpty()) return section;
    return SectionOfLine(line);
}

QStringList ManualAnchors() {
    QStringList anchors = {QStringLiteral("комментарий"),       QStringLiteral("метка"),
                           QStringLiteral("повторять-для"),     QStringLiteral("повторять-пока"),
                           QStringLiteral("событие"),           QStringLiteral("черепаха"),
                           QStringLiteral("свойства-картинки"), QStringLiteral("переменная")};
    for (const Word& entry : LanguageWords)
        if (!entry.anchor.empty())
            anchors << QString::fromUtf16(entry.anchor.data(), qsizetype(entry.anchor.size()));
    anchors.removeDuplicates();
    return anchors;
}

}  // namespace ziglet
