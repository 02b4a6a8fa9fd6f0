/*
 * Reports a block search that ran off the running block's end, then marks the context so that
 * block is left.
 */
#include "interp/block_scan.h"

#include "core/stop.h"
#include "core/text.h"

namespace ziglet {

void ReportMissingEnd(LineContext& c, const QString& text, const QString& hint) {
    if (c.block.lastLine == c.m.program.LineCount())
        ReportRunError(c.m, text, hint);
    else
        ReportRunError(c.m, text + CrLf + QStringLiteral("Выход за операторные скобки."), hint);
    c.leaveBlock = true;
}

}  // namespace ziglet
