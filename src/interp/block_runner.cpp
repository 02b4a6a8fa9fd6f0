/*
 * Runs one block of program lines, the main program's or an event's, pass after pass: RunBlock
 * finds the loop variable, StartPass decides by the block's mode whether another pass begins, and
 * each line is stripped of its comment, paced for the main performer and handed to
 * PrepareAndDispatch. That dispatcher drops labels and braces, tries variable assignments, then
 * picture commands, then keywords in a fixed order, and says through its result whether the line
 * was understood. A jump waits in the performer's pending-jump slot until the block holding its
 * target picks it up.
 */
#include "interp/block_runner.h"

#include "engine/messages.h"
#include "engine/numbers.h"
#include "engine/stop.h"
#include "engine/text.h"
#include "expr/expression.h"
#include "graphics/turtle.h"
#include "interp/block_scan.h"
#include "interp/commands.h"
#include "interp/drawing_arguments.h"
#include "interp/frame.h"
#include "interp/keywords.h"
#include "interp/main_pace.h"
#include "interp/nesting.h"

namespace ziglet {

namespace {

// Shown through ReportRunError, which puts the current line's number in front, whenever
// PrepareAndDispatch returns false.
const QString NotUnderstood = QStringLiteral("Неизвестная команда, переменная или картинка.");

// How a pass ends: exhausted passes let an event interpreter clear its Busy mark.
void FinishBlock(Machine& m, Performer performer) {
    // The early returns in RunBlock do not pass through here, so they leave an event's mark as it
    // is.
    if (performer != MainPerformer) m.eventInterpreters[performer].busy = false;
}

// Starts the next pass. False when the block is done (or failed).
bool StartPass(Machine& m, BlockRun& b, Performer performer, int variableRow, int pass) {
    // Each mode answers for pass number `pass`, counted from 0 by RunBlock; each false from
    // exhaustion goes through FinishBlock first, while the condition error returns without it.
    switch (b.mode) {
        case BlockMode::Counted:
            // Counts down the copy RunBlock owns: a count of 4 gives passes at 3, 2, 1 and 0, and
            // the fifth call finds -1 and ends the block; a count of 0 runs no pass.
            if (--b.passCount < 0) {
                FinishBlock(m, performer);
                return false;
            }
            return true;
        case BlockMode::ForLoop: {
            QString& value = m.variables[variableRow].value;
            // The first pass sets the variable to fromValue without comparing it with toValue, so
            // it always runs once.
            if (pass == 0) {
                value = TrimmedNumberText(b.fromValue);
                return true;
            }
            // The next value is read back from the variable's text, so a body that assigns to the
            // variable changes the count: from 1 to 3 step 1 runs with 1, 2 and 3, then stores 4
            // and ends, leaving 4 in the variable.
            const double next = LeadingNumber(value) + b.stepValue;
            value = TrimmedNumberText(next);
            // The value past the bound is stored before the test; with a step of 0 neither test
            // holds, and nothing here ends the loop.
            if ((b.stepValue > 0 && next > b.toValue) || (b.stepValue < 0 && next < b.toValue)) {
                FinishBlock(m, performer);
                return false;
            }
            return true;
        }
        // The condition is evaluated afresh from the block's text before every pass, the first
        // included.
        case BlockMode::WhileCondition:
            switch (EvaluateLoopCondition(m, b.blockText)) {
                case LoopCondition::True:
                    return true;
                case LoopCondition::False:
                    FinishBlock(m, performer);
                    return false;
                // A condition reported as NoOperator stops the run through ReportStandaloneError,
                // whose message carries no line number.
                case LoopCondition::NoOperator:
                    ReportStandaloneError(m, QStringLiteral("Ошибка цикла с условием."));
                    return false;
            }
    }
    // Reached only by a mode the switch does not name.
    return false;
}

// Skips an event body met by a block: the walk goes on after "конец события".
bool SkipEventBody(LineContext& c) {
    Machine& m = c.m;
    for (;;) {
        // The walk starts after the event's own line and moves c.k itself; passing the block's
        // last line without the marker reports it as missing.
        ++c.k;
        if (c.k > c.block.lastLine) {
            ReportMissingEnd(c, QStringLiteral("Не найден \"конец события\"."));
            return true;
        }
        // The stripped line must equal the marker exactly, not merely begin with it.
        if (StripComment(m.lines[c.k]) == QStringLiteral("конец события")) return true;
    }
}

// The text after the first "=", or the whole text when it has none.
QString AfterEquals(const QString& text, const QString& otherwise) {
    // Example: "угол = 90" gives " 90", whose blanks CommandNumber trims.
    const qsizetype at = text.indexOf(u'=');
    return at < 0 ? otherwise : text.mid(at + 1);
}

// The words after a picture's name, in the order they are tried.
struct PictureWord {
    // The text tried right after the picture's name.
    Keyword word;
    // Which picture command a match selects.
    PictureForm form;
};
// The first entry that begins the rest wins, so " =" is tried before "="; the Latin and Cyrillic
// spellings of x and y, and вперёд with or without ё, lead to the same form.
constexpr PictureWord PictureWords[] = {
    {u" =", PictureForm::Assign},
    {u"=", PictureForm::Assign},
    {u".угол", PictureForm::Heading},
    {u".х", PictureForm::X},
    {u".x", PictureForm::X},
    {u".у", PictureForm::Y},
    {u".y", PictureForm::Y},
    {u".вперёд", PictureForm::Forward},
    {u".вперед", PictureForm::Forward},
    {u".назад", PictureForm::Back},
    {u".налево", PictureForm::TurnLeft},
    {u".направо", PictureForm::TurnRight},
    {u".место", PictureForm::Place},
    {u".видимость", PictureForm::Visibility},
};

bool DispatchPicture(LineContext& c, const QString& text) {
    // Picture rows begin at 1; row 0 is the turtle's.
    for (int i = 1; i <= c.m.PictureCount(); ++i) {
        const QString& n = c.m.pictures[i].name;
        // A name that is only a prefix does not end the search: with pictures кот and кот2,
        // "кот2.х=5" fails every word after кот and then matches under кот2.
        if (!text.startsWith(n)) continue;
        const QStringView rest = QStringView(text).mid(n.size());
        for (const PictureWord& p : PictureWords) {
            if (!rest.startsWith(p.word.Text())) continue;
            // Both the whole line and the text after the matched word are passed on.
            PictureCommand(c, i, p.form, text, p.word.ArgumentOf(rest));
            return true;
        }
    }
    // No picture name followed by a known word begins the line; the keywords are tried next.
    return false;
}

}  // namespace

// The main program and each event interpreter keep separate slots, so a block reads the pending
// jump of its own performer.
int& PendingJumpOf(Machine& m, Performer performer) {
    return performer == MainPerformer ? m.run.pendingJump
                                      : m.eventInterpreters[performer].pendingJump;
}

// Blanks at both ends are removed, then a plain number skips preparation and parsing; either value
// goes through NumberAsWritten.
double CommandNumber(Machine& m, QStringView text) {
    while (!text.isEmpty() && text.front() == u' ') text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ') text.chop(1);
    if (const std::optional<double> plain = PlainNumberValue(m, text)) return NumberAsWritten(*plain);
    return NumberAsWritten(EvaluateExpression(m, text.toString()));
}

// False means the line was not understood, and RunBlock then reports NotUnderstood and leaves the
// block; lines that do nothing count as handled.
bool PrepareAndDispatch(LineContext& c, QString text) {
    Machine& m = c.m;
    // A label line: its first ":" is its last character.
    const qsizetype colon = IndexOf(text, u':');
    // "start:" is a label and does nothing; a lone ":" is too short to count and goes on.
    if (text.size() > 1 && colon == text.size() - 1) return true;
    const qsizetype brace = IndexOf(text, u'}');
    // A closing brace is dropped only when no other "}" comes before it; a leading "{" is always
    // dropped.
    if (brace >= 0 && brace == text.size() - 1) text.chop(1);
    if (text.startsWith(u'{')) text.remove(0, 1);
    // A line of only braces or blanks needs nothing done.
    if (TrimBlanks(text).isEmpty()) return true;
    if (keyword::PicturePrefix.Begins(text)) text.remove(0, keyword::PicturePrefix.Length());
    if (keyword::TurtlePrefix.Begins(text)) {
        // A property keeps its dot: ".x" and ".угол" are commands of the turtle.
        const QStringView rest = keyword::Turtle.ArgumentOf(QStringView(text));
        const bool property = BeginsWithAny(rest, {u".x", u".х", u".y", u".у", keyword::Heading});
        // Other turtle commands lose the whole TurtlePrefix.
        text.remove(0, property ? keyword::Turtle.Length() : keyword::TurtlePrefix.Length());
    }

    // Names win over keywords: a variable first, then the pictures.
    // Every line looks at every name, so most are dismissed by their first
    // letter, and no text is built for the comparison.
    const QChar first = text.isEmpty() ? QChar() : text.front();
    // Variables are tried in row order; a name followed by "=" or " =" assigns, while one that
    // merely begins the line, as "a" in "ab = 1", lets the search go on to "ab".
    for (int i = 1; i <= m.VariableCount(); ++i) {
        const QString& n = m.variables[i].name;
        if (n.front() != first || !text.startsWith(n)) continue;
        const QStringView rest = QStringView(text).mid(n.size());
        if (rest.startsWith(u'=') || rest.startsWith(u" =")) {
            // AssignVariable takes the whole line and evaluates what follows its first "=".
            AssignVariable(c, i, text);
            return true;
        }
    }
    if (DispatchPicture(c, text)) return true;

    namespace kw = keyword;
    // The first keyword that begins the line wins, so the order of this chain decides between
    // keywords that begin one another. Home must be the whole line; pen widths round half to even,
    // 2.5 to 2 and 3.5 to 4; declarations do nothing here; an event line is skipped through
    // SkipEventBody; a condition returns ConditionCommand's answer.
    if (BeginsWithAny(text, {u"фон=", u"фон ="})) SetBackground(c, text);
    else if (kw::Point.Begins(text)) TurtlePoint(m, kw::Point.ArgumentOf(text));
    else if (BeginsWithAny(text, {kw::Forward, kw::ForwardYo}))
        TurtleForward(m, CommandNumber(m, kw::Forward.ArgumentOf(QStringView(text))));
    else if (kw::Back.Begins(text))
        TurtleBack(m, CommandNumber(m, kw::Back.ArgumentOf(QStringView(text))));
    else if (kw::Left.Begins(text))
        TurtleTurnLeft(m, CommandNumber(m, kw::Left.ArgumentOf(QStringView(text))));
    else if (kw::Right.Begins(text))
        TurtleTurnRight(m, CommandNumber(m, kw::Right.ArgumentOf(QStringView(text))));
    else if (BeginsWithAny(text, {u".х =", u".x =", u".x=", u".х="}))
        TurtleSetX(m, CommandNumber(m, AfterEquals(text, text)));
    else if (BeginsWithAny(text, {u".y =", u".у =", u".y=", u".у="}))
        TurtleSetY(m, CommandNumber(m, AfterEquals(text, text)));
    else if (kw::Heading.Begins(text))
        TurtleSetHeading(m, CommandNumber(m, AfterEquals(text, kw::Heading.ArgumentOf(text))));
    else if (kw::Place.Begins(text)) TurtlePlace(m, kw::Place.ArgumentOf(text));
    else if (text == kw::Home.Text()) TurtleHome(m);
    else if (kw::Colour.Begins(text)) TurtleColour(m, kw::Colour.ArgumentOf(text));
    else if (kw::DotColour.Begins(text)) TurtleColour(m, kw::DotColour.ArgumentOf(text));
    else if (kw::Pen.Begins(text))
        TurtlePenWidth(m, RoundHalfEven(CommandNumber(m, kw::Pen.ArgumentOf(QStringView(text)))));
    else if (kw::DotPen.Begins(text))
        TurtlePenWidth(m, RoundHalfEven(CommandNumber(m, kw::DotPen.ArgumentOf(QStringView(text)))));
    else if (BeginsWithAny(text, {u"поднять перо", u"поднять хвост"})) TurtlePenUp(m);
    else if (BeginsWithAny(text, {u"опустить перо", u"опустить хвост"})) TurtlePenDown(m);
    else if (kw::Hide.Begins(text)) HideObject(c, TrimBlanks(kw::Hide.ArgumentOf(text)));
    else if (kw::Show.Begins(text)) ShowObject(c, TrimBlanks(kw::Show.ArgumentOf(text)));
    else if (kw::Clear.Begins(text)) ClearObject(c, TrimBlanks(kw::Clear.ArgumentOf(text)));
    else if (BeginsWithAny(text, {u"переменная", u"картинка"})) {
        // Declarations were handled by the load pass.
    } else if (kw::Pause.Begins(text)) PauseCommand(c, kw::Pause.ArgumentOf(text));
    else if (BeginsWithAny(text, {u"звук=", u"звук ="})) PlaySoundCommand(c, text);
    else if (kw::Write.Begins(text)) {
        // The false makes RunBlock report the line as a command it did not understand.
        if (c.performer != MainPerformer) return false;  // events cannot print
        WriteCommand(c, kw::Write.ArgumentOf(text));
    } else if (kw::Event.Begins(text)) SkipEventBody(c);
    else if (kw::JumpTo.Begins(text)) JumpCommand(c, text);
    else if (BeginsWithAny(text, {kw::Repeat, kw::Repeating})) LoopCommand(c, text);
    else if (kw::If.Begins(text)) return ConditionCommand(c, text);
    else return false;
    // Every branch except the condition, a write from an event and the final else ends here as
    // handled.
    return true;
}

// b is taken by value, so counting passes down never touches the caller's record; a NestingLevel
// lives for the whole call, and when it does not admit the block nothing runs.
void RunBlock(Machine& m, BlockRun b, Performer performer) {
    const NestingLevel level(m);
    if (!level.Admitted()) return;
    // Events are neither paced line by line nor given the per-line message processing.
    const bool event = performer != MainPerformer;
    int variableRow = 0;
    if (b.mode == BlockMode::ForLoop) {
        for (int i = 1; i <= m.VariableCount(); ++i)
            if (m.variables[i].name == b.blockText) variableRow = i;  // the last one that matches
        // Without a declared loop variable the run stops before any pass.
        if (variableRow == 0) {
            ReportStandaloneError(
                m, QStringLiteral("Ошибка цикла.") + CrLf + QStringLiteral("Не объявлена переменная цикла."));
            return;
        }
    }
    for (int pass = 0;; ++pass) {
        if (!StartPass(m, b, performer, variableRow, pass)) return;
        // Waiting input gets one extra round of messages before the regular one, at every pass.
        if (m.loop.InputWaiting()) ProcessMessages(m);
        ProcessMessages(m);
        // Lines are walked from firstLine to lastLine, and a pending jump can move k.
        for (int k = b.firstLine; k <= b.lastLine; ++k) {
            m.loop.LineStarting();
            // Checked before each line, so a stop from a message, an event or the previous line
            // ends the block before anything more is dispatched.
            if (!m.run.running) return;
            // Set before dispatch, so an error reported during the line carries its number.
            m.run.currentLine = k;
            int& pendingJump = PendingJumpOf(m, performer);
            // The slot is read before every line, so a jump set by the previous line takes effect
            // here.
            if (pendingJump != 0) {
                // A jump outside this block is completed by an enclosing one.
                if (pendingJump < b.firstLine || pendingJump > b.lastLine) return;
                k = pendingJump;
                pendingJump = 0;
            } else {
                QString code = StripComment(m.lines[k]);
                // Empty and comment lines do nothing, and are not waited for.
                if (!event && !code.isEmpty() && !AwaitMainLine(m, k)) return;
                // The last line of each pass composes a frame before it runs, for the main program
                // always and for events unless Turbo is on.
                if (k == b.lastLine && (!event || !m.run.turbo)) ComposeFrame(m);
                LineContext c{m, performer, b, k};
                // On failure ReportRunError stops the run, naming this line.
                if (!PrepareAndDispatch(c, std::move(code))) {
                    ReportRunError(m, NotUnderstood);
                    return;
                }
                // A command can ask to leave the block, which ends this call with no further
                // passes.
                if (c.leaveBlock) return;
            }
            // After every main line, a taken jump included, messages are processed a hundred
            // times.
            if (!event) ProcessMessages(m, 100);
        }
    }
}

}  // namespace ziglet
