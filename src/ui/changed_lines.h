// How many lines one text of a program changed against another: the lines
// outside their longest common run of lines (not necessarily adjacent), the
// larger side of the two, so that a line edited in place counts once.
#pragma once

#include <QString>

namespace ziglet {

// Lines are split at CR LF or LF; a break at the end adds no line. Texts whose differing middle is
// too large to compare line by line in a moment count every line of that middle.
int ChangedLines(const QString& before, const QString& after);

}  // namespace ziglet
