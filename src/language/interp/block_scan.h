// What the searches for a block's braces or closing line share when they run.
#pragma once

#include <QString>

#include "interp/block_runner.h"
#include "program/line_scan.h"

namespace ziglet {

// Reports a search that ran past the last line of the running block and leaves
// the block: the text alone when that line is the end of the program, with the
// line "Выход за операторные скобки." when an enclosing block ended first;
// the hint goes under the message where hints are shown.
void ReportMissingEnd(LineContext& c, const QString& text, const QString& hint = {});

}  // namespace ziglet
