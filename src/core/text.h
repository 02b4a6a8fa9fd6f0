// Small text rules shared by the load pass, the interpreter and the run's end.
#pragma once

#include <QString>
#include <QStringView>

namespace ziglet {

// Removes leading and trailing blanks (U+0020) only; tabs are not blanks.
QString TrimBlanks(const QString& text);
QStringView TrimBlanks(QStringView text);

// Runs of blanks collapse to one; the indentation stays, trailing blanks go.
QString CollapseBlanks(const QString& text);

// The text before the first "'", trimmed; empty for a line that begins with "'".
QString StripComment(const QString& line);

// The index of the first `c` in `text`, or -1. Program lines are short: a
// plain loop costs less than the library's vectorised search and its call.
inline qsizetype IndexOf(QStringView text, char16_t c) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == c) return i;
    return -1;
}

// The double-quote character inside messages.
inline constexpr char16_t Quote = u'"';
inline const QString CrLf = QStringLiteral("\r\n");

}  // namespace ziglet
