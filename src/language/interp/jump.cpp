// "перейти к метка": the label is searched over the whole program. A label
// outside the running block leaves the block with the jump pending; each
// enclosing block takes it at the head of its next line or leaves in turn.
#include "core/messages.h"
#include "core/stop.h"
#include "core/text.h"
#include "interp/block_scan.h"
#include "interp/commands.h"
#include "interp/frame.h"
#include "words/keywords.h"

namespace ziglet {

namespace {

// Does an event body contain both the running block and the line?
bool SameEventBody(const Program& program, const BlockRun& block, int line) {
    for (int e = 1; e <= program.EventCount(); ++e) {
        const EventRow& row = program.events[e];
        if (row.lastLine >= block.lastLine && block.firstLine >= row.firstLine &&
            row.firstLine <= line && line <= row.lastLine)
            return true;
    }
    return false;
}

}  // namespace

void JumpCommand(LineContext& c, const QString& text) {
    Machine& m = c.m;
    // Every jump shows a frame, so that a loop made of a jump animates.
    ComposeFrame(m);
    if (m.loop.InputWaiting()) ProcessMessages(m);
    const QString name = TrimBlanks(keyword::JumpTo.ArgumentOf(text));
    const QString target = name + u':';
    int& pending = PendingJumpOf(m, c.performer);
    pending = 0;
    int label = 0;
    for (int i = 1; i <= m.program.LineCount() && label == 0; ++i)
        if (CodeOf(m.program.lines[i]).startsWith(target)) label = i;
    if (label == 0) {
        ReportStandaloneError(
            m, QStringLiteral("Метка ") + Quote + name + Quote + QStringLiteral(" не найдена."));
        c.leaveBlock = true;
        return;
    }
    if (label >= c.block.firstLine && label <= c.block.lastLine) {
        c.k = label;  // the walk goes on after the label line
        return;
    }
    // The main program's block holds every line, so its jumps always end there.
    // An event body's jump may leave only blocks of the same body.
    if (c.performer != MainPerformer && !SameEventBody(m.program, c.block, label)) {
        ReportRunError(m, QStringLiteral("Выход метки за операторные скобки события."));
        c.leaveBlock = true;
        return;
    }
    pending = label;
    c.leaveBlock = true;
}

}  // namespace ziglet
