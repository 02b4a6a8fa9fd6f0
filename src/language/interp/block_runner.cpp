/*
 * Runs a range of program lines pass after pass: StartPass decides whether another pass begins in
 * counted, for-loop or while mode, then each line's row of the statement table goes to
 * DispatchStatement, which hands it to its command. A nonzero pending jump is completed by the
 * innermost running block whose range holds its target; blocks that do not hold it return. Event
 * interpreters share this code, but they do not wait on each line for the main pace and cannot
 * print.
 */
#include "interp/block_runner.h"

#include "core/messages.h"
#include "core/numbers.h"
#include "core/stop.h"
#include "core/text.h"
#include "drawing/turtle.h"
#include "expr/expression.h"
#include "interp/block_scan.h"
#include "interp/commands.h"
#include "interp/drawing_arguments.h"
#include "interp/frame.h"
#include "interp/line_hints.h"
#include "interp/main_pace.h"
#include "interp/nesting.h"
#include "program/statements.h"

namespace ziglet {

namespace {

const QString NotUnderstood = QStringLiteral("Неизвестная команда, переменная или картинка.");

// How a pass ends: exhausted passes let an event interpreter clear its Busy mark.
void FinishBlock(Machine& m, Performer performer) {
    // Only event interpreters have a busy mark; the main program's performer 0 has none.
    if (performer != MainPerformer) m.run.eventInterpreters[performer].busy = false;
}

// Starts the next pass. False when the block is done (or failed).
bool StartPass(Machine& m, BlockRun& b, Performer performer, int variableRow, int pass) {
    switch (b.mode) {
        case BlockMode::Counted:
            // passCount is decremented before the test, so a count of 3 runs passes at 2, 1 and 0
            // and ends when it reaches -1.
            if (--b.passCount < 0) {
                FinishBlock(m, performer);
                return false;
            }
            return true;
        case BlockMode::ForLoop: {
            QString& value = m.run.variables[variableRow].value;
            // The first pass sets the variable without testing it against toValue, so a loop from
            // 5 to 1 with step 1 still runs once.
            if (pass == 0) {
                SetTrimmedNumberText(value, b.fromValue);
                return true;
            }
            // The value is read back from the variable's text, so a change made inside the body
            // carries into the step: from 1 to 5 step 2 gives 1, 3, 5, then 7 exceeds 5, ends the
            // block and stays in the variable. A zero step meets neither test.
            const double next = LeadingNumber(value) + b.stepValue;
            SetTrimmedNumberText(value, next);
            if ((b.stepValue > 0 && next > b.toValue) || (b.stepValue < 0 && next < b.toValue)) {
                FinishBlock(m, performer);
                return false;
            }
            return true;
        }
        case BlockMode::WhileCondition:
            switch (EvaluateLoopCondition(m, b.blockText)) {
                case LoopCondition::True:
                    return true;
                case LoopCondition::False:
                    FinishBlock(m, performer);
                    return false;
                case LoopCondition::NoOperator:
                    // A condition without a comparison operator is reported as a loop error and
                    // ends the block.
                    ReportStandaloneError(m, QStringLiteral("Ошибка цикла с условием."));
                    return false;
            }
    }
    return false;
}

// Skips an event body met by a block: the walk goes on after "конец события".
void SkipEventBody(LineContext& c, const BlockEnds& ends) {
    // eventEnd holds 0 where the table found no end; an end past the running block's last line
    // counts as missing too, since the walk cannot leave the block here.
    const int end = ends.eventEnd[c.k];
    if (end == 0 || end > c.block.lastLine) {
        ReportMissingEnd(c, QStringLiteral("Не найден \"конец события\"."));
        return;
    }
    // Leaving k on the end line makes the block's ++k resume after it.
    c.k = end;
}

}  // namespace

int& PendingJumpOf(Machine& m, Performer performer) {
    // A reference, so that the block runner can clear the jump once it lands.
    return performer == MainPerformer ? m.run.pendingJump
                                      : m.run.eventInterpreters[performer].pendingJump;
}

bool PrepareAndDispatch(LineContext& c, QString text) {
    // The statement classified here lives only until DispatchStatement returns.
    return DispatchStatement(c, ClassifyConditionPart(c.m, std::move(text)));
}

// A kind of the table of words without its case here does not compile.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
bool DispatchStatement(LineContext& c, const Statement& s) {
    Machine& m = c.m;
    using K = StatementKind;
    switch (s.kind) {
        case K::Nothing:
            break;
        case K::NotUnderstood:
            return false;
        case K::Assign:
            AssignVariable(c, s);
            break;
        case K::Picture:
            PictureCommand(c, s);
            break;
        case K::Background:
            SetBackground(c, s.text);
            break;
        case K::Point:
            TurtlePoint(m, s.ArgumentText());
            break;
        case K::Forward:
            TurtleForward(m.stage, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case K::Back:
            TurtleBack(m.stage, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case K::TurnLeft:
            TurtleTurnLeft(m.stage, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case K::TurnRight:
            TurtleTurnRight(m.stage, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case K::SetX:
            TurtleSetX(m.stage, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case K::SetY:
            TurtleSetY(m.stage, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case K::Heading:
            TurtleSetHeading(m.stage, GoOnWithZero(ArgumentNumber(m, s)));
            break;
        case K::Place:
            TurtlePlace(m, s.ArgumentText());
            break;
        case K::Home:
            TurtleHome(m.stage);
            break;
        case K::Colour:
            TurtleColour(m, s.ArgumentText());
            break;
        case K::PenWidth:
            TurtlePenWidth(m.stage, RoundHalfEven(GoOnWithZero(ArgumentNumber(m, s))));
            break;
        case K::PenUp:
            TurtlePenUp(m.stage);
            break;
        case K::PenDown:
            TurtlePenDown(m.stage);
            break;
        case K::Hide:
            HideObject(c, TrimBlanks(s.ArgumentText()));
            break;
        case K::Show:
            ShowObject(c, TrimBlanks(s.ArgumentText()));
            break;
        case K::Clear:
            ClearObject(c, TrimBlanks(s.ArgumentText()));
            break;
        case K::Pause:
            PauseCommand(c, s.ArgumentText());
            break;
        case K::Sound:
            PlaySoundCommand(c, s.text);
            break;
        case K::Write:
            if (c.performer != MainPerformer) return false;  // events cannot print
            WriteCommand(c, s.ArgumentText());
            break;
        case K::Event:
            SkipEventBody(c, m.program.statements->ends);
            break;
        case K::Jump:
            JumpCommand(c, s.text);
            break;
        case K::Loop:
            LoopCommand(c, s.text);
            break;
        case K::Condition:
            // The chosen part's result passes through, so a part that is not understood is
            // reported as this line's error.
            return ConditionCommand(c, s);
    }
    // Every other kind counts as understood; its command reports its own errors.
    return true;
}
#pragma GCC diagnostic pop

void RunBlock(Machine& m, BlockRun b, Performer performer) {
    const NestingLevel level(m);
    // When the nesting level is not admitted the block runs nothing.
    if (!level.Admitted()) return;
    const bool event = performer != MainPerformer;
    int variableRow = 0;
    if (b.mode == BlockMode::ForLoop) {
        for (int i = 1; i <= m.run.VariableCount(); ++i)
            if (m.run.variables[i].name == b.blockText)
                variableRow = i;  // the last one that matches
        // Row 0 means no declared variable has the loop's name.
        if (variableRow == 0) {
            ReportStandaloneError(m, QStringLiteral("Ошибка цикла.") + CrLf +
                                         QStringLiteral("Не объявлена переменная цикла."));
            return;
        }
    }
    // Held for the whole block: the table outlives a load pass run meanwhile.
    const std::shared_ptr<const StatementTable> table = m.program.statements;
    // pass starts at 0 so that StartPass can tell the for-loop's first pass.
    for (int pass = 0;; ++pass) {
        if (!StartPass(m, b, performer, variableRow, pass)) return;
        // Messages are processed before each pass, a second time when input is waiting.
        if (m.loop.InputWaiting()) ProcessMessages(m);
        ProcessMessages(m);
        for (int k = b.firstLine; k <= b.lastLine; ++k) {
            m.loop.LineStarting();
            // A stop seen at the start of any line ends this block, and each enclosing block ends
            // at its own next line.
            if (!m.run.running) return;
            m.run.currentLine = k;
            int& pendingJump = PendingJumpOf(m, performer);
            if (pendingJump != 0) {
                // A jump outside this block is completed by an enclosing one.
                if (pendingJump < b.firstLine || pendingJump > b.lastLine) return;
                // The target line itself is not dispatched: with a pending jump to 7, k becomes 7
                // and the next line run is 8.
                k = pendingJump;
                pendingJump = 0;
            } else {
                // Empty and comment lines do nothing, and are not waited for.
                if (!event && !table->blank[k] && !AwaitMainLine(m, k)) return;
                // The frame is composed once per pass, before the last line runs; an event
                // interpreter skips it in turbo mode.
                if (k == b.lastLine && (!event || !m.run.turbo)) ComposeFrame(m);
                if (m.trace && !table->blank[k]) [[unlikely]]
                    m.trace->LineRunning(m, k);
                LineContext c{m, performer, b, k};
                // The hint is built only when the speaker wants hints, since it needs the line's
                // text.
                if (!DispatchStatement(c, table->lines[k])) {
                    ReportRunError(m, NotUnderstood,
                                   m.speaker.WantsHints() ? UnknownLineHint(m, table->lines[k].text)
                                                          : QString());
                    return;
                }
                // The command reported its own error or jumped out of the block, so the rest of
                // the block is skipped.
                if (c.leaveBlock) return;
            }
            // Only the main interpreter handles messages after every line.
            if (!event) ProcessMessages(m, 100);
        }
    }
}

}  // namespace ziglet
