// "повторить" / "повторять": counted, for ("для … до … шаг …") and while
// ("пока …") loops. The header is read once, the body found between its braces,
// and the body run by a nested RunBlock whose record carries the loop's mode.
#include "core/failure.h"
#include "core/numbers.h"
#include "core/stop.h"
#include "core/text.h"
#include "expr/command_number.h"
#include "expr/expression.h"
#include "interp/block_scan.h"
#include "interp/commands.h"
#include "interp/missing_end_hint.h"
#include "program/comparison.h"
#include "program/statements.h"
#include "words/keywords.h"

namespace ziglet {

namespace {

const QString NoOpeningBrace =
    QStringLiteral("Не найдено начало цикла.\r\nОтсутствует открывающая цикл скобка \"{\".");

void ReportLoopError(LineContext& c, const QString& text) {
    ReportRunError(c.m, text);
    c.leaveBlock = true;
}

long long RoundedValue(Machine& m, const QString& text) {
    return RoundHalfEven(GoOnWithZero(EvaluateExpression(m, text)));
}

// "для имя = начало до конец [шаг шаг]". "до" and "шаг" are their first
// occurrences anywhere, names and expressions included; the expressions are
// evaluated in the order start, step, end.
bool ParseForHeader(LineContext& c, const QString& h, BlockRun& run) {
    const qsizetype equals = h.indexOf(u'=');
    const qsizetype to = h.indexOf(keyword::To.Text());
    if (equals < 0 || to < 0 || to < equals) {
        ReportLoopError(c, QStringLiteral("Неправильно задан цикл."));
        return false;
    }
    run.blockText = TrimBlanks(h.mid(keyword::For.Length(), equals - keyword::For.Length()));
    if (run.blockText.isEmpty()) {
        ReportLoopError(c, QStringLiteral("Неправильно задана переменная цикла."));
        return false;
    }
    run.fromValue = int(RoundedValue(c.m, h.mid(equals + 1, to - equals - 1)));
    QString endText;
    const qsizetype step = h.indexOf(keyword::Step.Text());
    if (step > 0) {
        run.stepValue = int(RoundedValue(c.m, h.mid(step + keyword::Step.Length())));
        // A "шаг" before the end of "до" leaves the end text a negative length,
        // which the platform's text functions refuse.
        if (step < to + keyword::To.Length()) throw PlatformFailure();
        endText = h.mid(to + keyword::To.Length(), step - to - keyword::To.Length());
    } else {
        run.stepValue = 1;
        endText = h.mid(to + keyword::To.Length());
    }
    run.toValue = int(RoundedValue(c.m, endText));
    if (run.stepValue == 0) {
        ReportLoopError(c, QStringLiteral("Неправильно задан шаг цикла."));
        return false;
    }
    run.mode = BlockMode::ForLoop;
    return true;
}

// Reads the header into the record (all but the line range). The pass count
// is kept unrounded in `count` until the body is found.
bool ParseHeader(LineContext& c, const QString& text, BlockRun& run, double& count) {
    static_assert(keyword::Repeat.Length() == keyword::Repeating.Length());
    QString h = TrimBlanks(keyword::Repeat.ArgumentOf(text));
    const qsizetype brace = h.indexOf(u'{');
    if (brace >= 0) h = TrimBlanks(h.left(brace));
    if (h.startsWith(keyword::For.Text())) return ParseForHeader(c, h, run);
    if (h.startsWith(keyword::While.Text())) {
        run.mode = BlockMode::WhileCondition;
        run.blockText = TrimBlanks(keyword::While.ArgumentOf(h));
        return true;
    }
    run.mode = BlockMode::Counted;
    count = GoOnWithZero(CommandNumber(c.m, h));
    return true;
}

// The line of the closing brace, or 0 after a report. The opening brace may end
// the header or stand on a later line, with only empty and comment lines
// between. Depth is counted from the line after the brace line, so a brace
// line's own "}" does not close the loop. The table knows where the braces
// are; the block being run decides whether they are within reach.
int FindBody(LineContext& c, const QString& headerText) {
    const BlockEnds& ends = c.m.program.statements->ends;
    const int last = c.block.lastLine;
    int braceLine = c.k;
    if (!BracesOf(headerText).opening) {
        braceLine = ends.nextCode[c.k];
        if (braceLine != 0 && braceLine <= last &&
            !BracesOf(c.m.program.lines[braceLine]).opening) {
            ReportLoopError(c, NoOpeningBrace + CrLf +
                                   QStringLiteral("Присутствие операторов после \"повторить\"."));
            return 0;
        }
    }
    if (braceLine == 0 || braceLine + 1 > last) {
        ReportMissingEnd(c, NoOpeningBrace);
        return 0;
    }
    const int closing = ends.loopClosing[braceLine];
    if (closing == 0 || closing > last) {
        ReportMissingEnd(c,
                         QStringLiteral("Не найден конец цикла.\r\n"
                                        "Отсутствует закрывающая цикл скобка \"}\"."),
                         MissingEndHint(c.m, OpenBlock::Loop, braceLine, last));
        return 0;
    }
    return closing;
}

// The header's reading and the body search stay out of line, so that their
// temporaries are not on the stack while the body runs.
[[gnu::noinline]] bool PrepareLoop(LineContext& c, const QString& text, BlockRun& run) {
    double count = 0;
    if (!ParseHeader(c, text, run, count)) return false;
    const int closing = FindBody(c, text);
    if (closing == 0) return false;
    run.firstLine = c.k + 1;  // the brace line belongs to the body when it stands alone
    run.lastLine = closing;
    if (run.mode == BlockMode::Counted) run.passCount = int(RoundHalfEven(count));
    return true;
}

}  // namespace

LoopCondition EvaluateLoopCondition(Machine& m, const QString& condition) {
    const Comparison comparison =
        SplitComparison(condition, {u"<>", u"<=", u">=", u"<", u">", u"="});
    if (comparison.op.isEmpty()) return LoopCondition::NoOperator;
    return CompareSides(m, comparison) ? LoopCondition::True : LoopCondition::False;
}

void LoopCommand(LineContext& c, const QString& text) {
    BlockRun run;
    if (!PrepareLoop(c, text, run)) return;
    c.k = run.lastLine;
    RunBlock(c.m, std::move(run), c.performer);
}

}  // namespace ziglet
