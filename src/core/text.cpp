#include "core/text.h"

namespace ziglet {

QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.mid(begin, end - begin);
}

QString CollapseBlanks(const QString& text) {
    QString t = TrimBlanks(text);
    if (t.isEmpty()) return t;
    QString collapsed;
    collapsed.reserve(t.size());
    for (QChar c : t)
        if (!(c == u' ' && collapsed.endsWith(u' '))) collapsed += c;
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
