// What ziglet-run prints. A program's own text (a message, a variable's value,
// a line) may hold control characters, and an escape sequence printed raw would
// act on the teacher's terminal: each control character is printed as \xHH
// and a backslash as \\, so that every printed line reads back unambiguously.
#pragma once

#include <QString>

namespace ziglet {

// The text with its control characters and backslashes escaped.
QString VisibleText(const QString& text);

// One line to standard output (standard error), as UTF-8.
void PrintLine(const QString& line);
void PrintErrorLine(const QString& line);

}  // namespace ziglet
