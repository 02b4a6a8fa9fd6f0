// "если … то …": the one-line form, whose chosen part is dispatched as the
// line's own text, and the block form closed by "конец условия", whose chosen
// lines are run by a nested RunBlock.
#include "core/text.h"
#include "interp/block_scan.h"
#include "interp/commands.h"
#include "interp/missing_end_hint.h"
#include "interp/nesting.h"
#include "program/comparison.h"
#include "program/statements.h"
#include "words/keywords.h"

namespace ziglet {

namespace {

// The lines of a block condition: its "иначе" line (0 when none) and its
// "конец условия" line, as the table found them. False after reporting a
// missing end, when the block being run ends first.
struct ConditionBlock {
    int elseLine = 0;
    int endLine = 0;
};

bool FindBlock(LineContext& c, const ConditionParts& parts, ConditionBlock& block) {
    if (!parts.opensBlock) {
        block.endLine = c.k;
        return true;
    }
    const BlockEnds& ends = c.m.program.statements->ends;
    block.endLine = ends.conditionEnd[c.k];
    if (block.endLine == 0 || block.endLine > c.block.lastLine) {
        ReportMissingEnd(c, QStringLiteral("Не найден \"конец условия\"."),
                         MissingEndHint(c.m, OpenBlock::Condition, c.k, c.block.lastLine));
        return false;
    }
    block.elseLine = ends.conditionElse[c.k];
    return true;
}

// Runs lines first..last of a block condition as one plain pass; an empty
// range is not run.
void RunLines(LineContext& c, int first, int last) {
    if (first > last) return;
    BlockRun run;
    run.firstLine = first;
    run.lastLine = last;
    run.passCount = 1;
    RunBlock(c.m, std::move(run), c.performer);
}

// Dispatches a part of the line as the line's own statement. One-line
// conditions nest inside each other this way, so each counts as a level.
bool DispatchPart(LineContext& c, const Statement* part, const QString& text) {
    const NestingLevel level(c.m);
    if (!level.Admitted()) {
        c.leaveBlock = true;
        return true;
    }
    return part ? DispatchStatement(c, *part) : PrepareAndDispatch(c, text);
}

// What the condition line says; everything but the nested run, kept out of line
// so that its temporaries are not on the stack while a branch runs.
enum class Choice { DispatchThen, DispatchElse, RunLines, Nothing, Failed };
struct Decision {
    Choice choice = Choice::Nothing;
    int first = 0, last = -1;  // RunLines: the lines to run, none by default
    int endLine = 0;           // block form: where the walk goes on
};

[[gnu::noinline]] Decision Decide(LineContext& c, const ConditionParts& parts) {
    Decision d;
    const bool holds = CompareSides(c.m, parts.comparison);
    if (holds && !parts.thenText.isEmpty())
        d.choice = Choice::DispatchThen;
    else if (!holds && !parts.elseText.isEmpty())
        d.choice = Choice::DispatchElse;
    else if (!parts.thenText.isEmpty())
        d.choice = Choice::Nothing;  // one line, false, no "иначе"
    if (d.choice != Choice::Nothing || !parts.thenText.isEmpty()) return d;

    ConditionBlock block;
    if (!FindBlock(c, parts, block)) {
        d.choice = Choice::Failed;
        return d;
    }
    d.choice = Choice::RunLines;
    d.endLine = block.endLine;
    if (holds) {
        d.first = c.k + 1;
        d.last = (block.elseLine != 0 ? block.elseLine : block.endLine) - 1;
    } else if (block.elseLine != 0) {
        d.first = block.elseLine + 1;
        d.last = block.endLine - 1;
    }
    return d;
}

}  // namespace

bool ConditionCommand(LineContext& c, const Statement& s) {
    const ConditionParts& parts = *s.condition;
    const Decision d = Decide(c, parts);
    switch (d.choice) {
        case Choice::DispatchThen:
            return DispatchPart(c, parts.thenPart.get(), parts.thenText);
        case Choice::DispatchElse:
            return DispatchPart(c, parts.elsePart.get(), parts.elseText);
        case Choice::RunLines:
            c.k = d.endLine;
            RunLines(c, d.first, d.last);
            return true;
        case Choice::Nothing:
        case Choice::Failed:
            return true;
    }
    return true;
}

}  // namespace ziglet
