// Small text rules shared by the loader and the interpreter.
#pragma once

#include <QString>

namespace ziglet {

// Removes leading and trailing blanks (U+0020) only; tabs are not blanks.
QString TrimBlanks(const QString& text);

// The double-quote character inside messages.
inline constexpr char16_t Quote = u'"';
inline const QString CrLf = QStringLiteral("\r\n");

}  // namespace ziglet
