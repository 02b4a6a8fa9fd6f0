// What ziglet-run prints. A program's own text (a message, a variable's value,
// a line) may hold control characters, and an escape sequence printed raw would
// act on the teacher's terminal, as a bidirectional override would turn the
// line's text around: each control character is printed as \xHH, each
// bidirectional control as \uHHHH and a backslash as \\, so that every
// printed line reads back unambiguously.
#pragma once

#include <QString>

namespace ziglet {

// Characters that change how the text around them is ordered on the screen
// (U+202E and its kin), shown as escapes wherever a program's text is shown.
bool IsBidiControl(QChar c);

// The text with its control characters, bidirectional controls and backslashes escaped.
QString VisibleText(const QString& text);

// The text VisibleText was given, from what it made.
QString TextFromVisible(const QString& visible);

// One line to standard output (standard error), as UTF-8.
void PrintLine(const QString& line);
void PrintErrorLine(const QString& line);

}  // namespace ziglet
