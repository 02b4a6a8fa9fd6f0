// "если … то …": the one-line form, whose chosen part is dispatched as the
// line's own text, and the block form closed by "конец условия", whose chosen
// lines are run by a nested RunBlock.
#include "engine/text.h"
#include "interp/block_scan.h"
#include "interp/commands.h"
#include "interp/comparison.h"
#include "interp/keywords.h"
#include "interp/nesting.h"

namespace ziglet {

namespace {

const QString Then = QStringLiteral(" то");
const QString Else = QStringLiteral("иначе");
const QString EndOfCondition = QStringLiteral("конец условия");

// Does the line open a block condition ("если …" with nothing after " то")?
// One-line conditions inside a block do not count.
bool OpensBlock(QStringView t) {
    if (!t.startsWith(keyword::If.Text())) return false;
    const qsizetype then = t.indexOf(Then);
    return then >= 0 && OnlyBlanks(t.mid(then + Then.size()));
}

// The lines of a block condition: its "иначе" line (0 when none) and its
// "конец условия" line.
struct ConditionBlock {
    int elseLine = 0;
    int endLine = 0;
};

// Scans from the "если" line to its "конец условия", counting the block
// conditions inside; only an "иначе" of this block's own depth splits it. The
// lines are read, never run. False after reporting a missing end.
bool ScanBlock(LineContext& c, const QString& text, ConditionBlock& block) {
    int depth = 0;
    QStringView t = text;
    for (int k = c.k;;) {
        // The three words begin with different letters, and most lines with none.
        const QChar first = t.isEmpty() ? QChar() : t.front();
        if (first == u'е' && OpensBlock(t))
            ++depth;
        else if (first == u'и' && depth == 1 && t.startsWith(Else) && !t.contains(u"если"))
            block.elseLine = k;
        else if (first == u'к' && t.startsWith(EndOfCondition))
            --depth;
        if (depth == 0) {
            block.endLine = k;
            return true;
        }
        if (++k > c.block.lastLine) {
            ReportMissingEnd(c, QStringLiteral("Не найден \"конец условия\"."));
            return false;
        }
        t = CodeOf(c.m.lines[k]);
    }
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

// Prepares and dispatches a part of the line as the line's text. One-line
// conditions nest inside each other this way, so each counts as a level.
bool DispatchPart(LineContext& c, const QString& part) {
    const NestingLevel level(c.m);
    if (!level.Admitted()) {
        c.leaveBlock = true;
        return true;
    }
    return PrepareAndDispatch(c, part);
}

// What the condition line says; everything but the nested run, kept out of line
// so that its temporaries are not on the stack while a branch runs.
enum class Choice { NotUnderstood, Dispatch, RunLines, Nothing, Failed };
struct Decision {
    Choice choice = Choice::Nothing;
    QString part;              // Dispatch: the part of the line to run
    int first = 0, last = -1;  // RunLines: the lines to run, none by default
    int endLine = 0;           // block form: where the walk goes on
};

Decision Chosen(Choice choice, const QString& part = QString()) {
    Decision d;
    d.choice = choice;
    d.part = part;
    return d;
}

[[gnu::noinline]] Decision Decide(LineContext& c, const QString& t) {
    // A line without " то" has no condition text to cut; it is not a command.
    const qsizetype then = t.indexOf(Then);
    if (then < 0) return Chosen(Choice::NotUnderstood);
    const Comparison comparison =
        SplitComparison(TrimBlanks(t.mid(keyword::If.Length(), then - keyword::If.Length())),
                        {u"<=", u">=", u"=", u"<>", u">", u"<"});
    if (comparison.op.isEmpty()) return Chosen(Choice::NotUnderstood);
    QString thenPart = TrimBlanks(t.mid(then + Then.size()));
    QString elsePart;
    if (const qsizetype at = thenPart.indexOf(Else); at >= 0) {
        elsePart = TrimBlanks(thenPart.mid(at + Else.size()));
        thenPart = TrimBlanks(thenPart.left(at));
    }
    const bool holds = CompareSides(c.m, comparison);
    if (holds && !thenPart.isEmpty()) return Chosen(Choice::Dispatch, thenPart);
    if (!holds && !elsePart.isEmpty()) return Chosen(Choice::Dispatch, elsePart);
    if (!thenPart.isEmpty()) return Chosen(Choice::Nothing);  // one line, false, no "иначе"

    ConditionBlock block;
    if (!ScanBlock(c, t, block)) return Chosen(Choice::Failed);
    Decision d = Chosen(Choice::RunLines);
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

bool ConditionCommand(LineContext& c, const QString& text) {
    const Decision d = Decide(c, text);
    switch (d.choice) {
        case Choice::NotUnderstood:
            return false;
        case Choice::Dispatch:
            return DispatchPart(c, d.part);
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
