/*
 * Blank handling for program lines: only U+0020 counts as a blank. Trimming works on a view and
 * copies only when something was cut; the collapsing and comment rules build on it.
 */
#include "core/text.h"

namespace ziglet {

QStringView TrimBlanks(QStringView text) {
    while (!text.isEmpty() && text.front() == u' ') text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ') text.chop(1);
    return text;
}

QString TrimBlanks(const QString& text) {
    const QStringView trimmed = TrimBlanks(QStringView(text));
    // The whole text shares its characters instead of copying them.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QString CollapseBlanks(const QString& text) {
    QString t = TrimBlanks(text);
    if (t.isEmpty()) return t;
    QString collapsed;
    collapsed.reserve(t.size());
    for (QChar c : t)
        if (!(c == u' ' && collapsed.endsWith(u' '))) collapsed += c;
    // The indentation is counted again on the untrimmed text, since trimming removed it: "  a   b
    // " trims to "a   b", collapses to "a b", and comes back as "  a b".
    qsizetype indent = 0;
    while (indent < text.size() && text[indent] == u' ') ++indent;
    return QString(indent, u' ') + collapsed;
}

QString StripComment(const QString& line) {
    const qsizetype quote = IndexOf(line, u'\'');
    if (quote < 0) return line;
    if (quote == 0) return QString();
    return TrimBlanks(line.left(quote));
}

}  // namespace ziglet
