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
#include "interp/main_pace.h"
#include "interp/nesting.h"

namespace ziglet {

namespace {

const QString NotUnderstood = QStringLiteral("Неизвестная команда, переменная или картинка.");

// How a pass ends: exhausted passes let an event interpreter clear its Busy mark.
void FinishBlock(Machine& m, Performer performer) {
    if (performer != MainPerformer) m.eventInterpreters[performer].busy = false;
}

// Starts the next pass. False when the block is done (or failed).
bool StartPass(Machine& m, BlockRun& b, Performer performer, int variableRow, int pass) {
    switch (b.mode) {
        case BlockMode::Counted:
            if (--b.passCount < 0) {
                FinishBlock(m, performer);
                return false;
            }
            return true;
        case BlockMode::ForLoop: {
            QString& value = m.variables[variableRow].value;
            if (pass == 0) {
                value = TrimmedNumberText(b.fromValue);
                return true;
            }
            const double next = LeadingNumber(value) + b.stepValue;
            value = TrimmedNumberText(next);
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
                    ReportStandaloneError(m, QStringLiteral("Ошибка цикла с условием."));
                    return false;
            }
    }
    return false;
}

// Skips an event body met by a block: the walk goes on after "конец события".
bool SkipEventBody(LineContext& c) {
    Machine& m = c.m;
    for (;;) {
        ++c.k;
        if (c.k > c.block.lastLine) {
            ReportMissingEnd(c, QStringLiteral("Не найден \"конец события\"."));
            return true;
        }
        if (StripComment(m.lines[c.k]) == QStringLiteral("конец события")) return true;
    }
}

// Every line is compared with a score of keywords: the first letter turns
// most of them away before the library compares the rest.
bool Starts(const QString& text, QStringView prefix) {
    return !text.isEmpty() && text.front() == prefix.front() && text.startsWith(prefix);
}

bool StartsWithAny(const QString& text, std::initializer_list<const char16_t*> prefixes) {
    for (const char16_t* prefix : prefixes)
        if (Starts(text, prefix)) return true;
    return false;
}

// The text after the first "=", or the whole text when it has none.
QString AfterEquals(const QString& text, const QString& otherwise) {
    const qsizetype at = text.indexOf(u'=');
    return at < 0 ? otherwise : text.mid(at + 1);
}

bool DispatchPicture(LineContext& c, const QString& text) {
    for (int i = 1; i <= c.m.PictureCount(); ++i) {
        const QString& n = c.m.pictures[i].name;
        auto starts = [&](std::initializer_list<const char16_t*> suffixes) {
            for (const char16_t* suffix : suffixes)
                if (text.startsWith(n) && QStringView(text).mid(n.size()).startsWith(QStringView(suffix)))
                    return true;
            return false;
        };
        char form = 0;
        if (starts({u" =", u"="})) form = 'a';
        else if (starts({u".угол"})) form = 'b';
        else if (starts({u".х", u".x"})) form = 'c';
        else if (starts({u".у", u".y"})) form = 'd';
        else if (starts({u".вперёд", u".вперед"})) form = 'e';
        else if (starts({u".назад"})) form = 'f';
        else if (starts({u".налево"})) form = 'g';
        else if (starts({u".направо"})) form = 'h';
        else if (starts({u".место"})) form = 'i';
        else if (starts({u".видимость"})) form = 'j';
        if (form) {
            PictureCommand(c, i, form, text);
            return true;
        }
    }
    return false;
}

}  // namespace

int& PendingJumpOf(Machine& m, Performer performer) {
    return performer == MainPerformer ? m.run.pendingJump
                                      : m.eventInterpreters[performer].pendingJump;
}

double CommandNumber(Machine& m, QStringView text) {
    while (!text.isEmpty() && text.front() == u' ') text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ') text.chop(1);
    if (const std::optional<double> plain = PlainNumberValue(m, text)) return NumberAsWritten(*plain);
    return NumberAsWritten(EvaluateExpression(m, text.toString()));
}

bool PrepareAndDispatch(LineContext& c, QString text) {
    Machine& m = c.m;
    // A label line: its first ":" is its last character.
    const qsizetype colon = IndexOf(text, u':');
    if (text.size() > 1 && colon == text.size() - 1) return true;
    const qsizetype brace = IndexOf(text, u'}');
    if (brace >= 0 && brace == text.size() - 1) text.chop(1);
    if (text.startsWith(u'{')) text.remove(0, 1);
    if (TrimBlanks(text).isEmpty()) return true;
    if (Starts(text, u"картинка.")) text.remove(0, 9);
    if (Starts(text, u"черепаха.")) {
        const bool property = StartsWithAny(text, {u"черепаха.x", u"черепаха.х", u"черепаха.y",
                                                   u"черепаха.у", u"черепаха.угол"});
        text.remove(0, property ? 8 : 9);
    }

    // Names win over keywords: a variable first, then the pictures.
    // Every line looks at every name, so most are dismissed by their first
    // letter, and no text is built for the comparison.
    const QChar first = text.isEmpty() ? QChar() : text.front();
    for (int i = 1; i <= m.VariableCount(); ++i) {
        const QString& n = m.variables[i].name;
        if (n.front() != first || !text.startsWith(n)) continue;
        const QStringView rest = QStringView(text).mid(n.size());
        if (rest.startsWith(u'=') || rest.startsWith(u" =")) {
            AssignVariable(c, i, text);
            return true;
        }
    }
    if (DispatchPicture(c, text)) return true;

    if (StartsWithAny(text, {u"фон=", u"фон ="})) SetBackground(c, text);
    else if (Starts(text, u"точка")) TurtlePoint(m, text.mid(5));
    else if (StartsWithAny(text, {u"вперед", u"вперёд"})) TurtleForward(m, CommandNumber(m, QStringView(text).mid(6)));
    else if (Starts(text, u"назад")) TurtleBack(m, CommandNumber(m, QStringView(text).mid(5)));
    else if (Starts(text, u"налево")) TurtleTurnLeft(m, CommandNumber(m, QStringView(text).mid(6)));
    else if (Starts(text, u"направо")) TurtleTurnRight(m, CommandNumber(m, QStringView(text).mid(7)));
    else if (StartsWithAny(text, {u".х =", u".x =", u".x=", u".х="}))
        TurtleSetX(m, CommandNumber(m, AfterEquals(text, text)));
    else if (StartsWithAny(text, {u".y =", u".у =", u".y=", u".у="}))
        TurtleSetY(m, CommandNumber(m, AfterEquals(text, text)));
    else if (Starts(text, u".угол"))
        TurtleSetHeading(m, CommandNumber(m, AfterEquals(text, text.mid(5))));
    else if (Starts(text, u"место")) TurtlePlace(m, text.mid(5));
    else if (text == u"домой") TurtleHome(m);
    else if (Starts(text, u"цвет")) TurtleColour(m, text.mid(4));
    else if (Starts(text, u".цвет")) TurtleColour(m, text.mid(5));
    else if (Starts(text, u"перо")) TurtlePenWidth(m, RoundHalfEven(CommandNumber(m, QStringView(text).mid(4))));
    else if (Starts(text, u".перо")) TurtlePenWidth(m, RoundHalfEven(CommandNumber(m, QStringView(text).mid(5))));
    else if (StartsWithAny(text, {u"поднять перо", u"поднять хвост"})) TurtlePenUp(m);
    else if (StartsWithAny(text, {u"опустить перо", u"опустить хвост"})) TurtlePenDown(m);
    else if (Starts(text, u"спрятать")) HideObject(c, TrimBlanks(text.mid(8)));
    else if (Starts(text, u"показать")) ShowObject(c, TrimBlanks(text.mid(8)));
    else if (Starts(text, u"очистить")) ClearObject(c, TrimBlanks(text.mid(8)));
    else if (StartsWithAny(text, {u"переменная", u"картинка"})) {
        // Declarations were handled by the load pass.
    } else if (Starts(text, u"пауза")) PauseCommand(c, text.mid(5));
    else if (StartsWithAny(text, {u"звук=", u"звук ="})) PlaySoundCommand(c, text);
    else if (Starts(text, u"пиши")) {
        if (c.performer != MainPerformer) return false;  // events cannot print
        WriteCommand(c, text.mid(4));
    } else if (Starts(text, u"событие")) SkipEventBody(c);
    else if (Starts(text, u"перейти к")) JumpCommand(c, text);
    else if (StartsWithAny(text, {u"повторить", u"повторять"})) LoopCommand(c, text);
    else if (Starts(text, u"если")) return ConditionCommand(c, text);
    else return false;
    return true;
}

void RunBlock(Machine& m, BlockRun b, Performer performer) {
    const NestingLevel level(m);
    if (!level.Admitted()) return;
    const bool event = performer != MainPerformer;
    int variableRow = 0;
    if (b.mode == BlockMode::ForLoop) {
        for (int i = 1; i <= m.VariableCount(); ++i)
            if (m.variables[i].name == b.blockText) variableRow = i;  // the last one that matches
        if (variableRow == 0) {
            ReportStandaloneError(
                m, QStringLiteral("Ошибка цикла.") + CrLf + QStringLiteral("Не объявлена переменная цикла."));
            return;
        }
    }
    for (int pass = 0;; ++pass) {
        if (!StartPass(m, b, performer, variableRow, pass)) return;
        if (m.host.InputWaiting()) ProcessMessages(m);
        ProcessMessages(m);
        for (int k = b.firstLine; k <= b.lastLine; ++k) {
            m.host.LineStarting();
            if (!m.run.running) return;
            m.run.currentLine = k;
            int& pendingJump = PendingJumpOf(m, performer);
            if (pendingJump != 0) {
                // A jump outside this block is completed by an enclosing one.
                if (pendingJump < b.firstLine || pendingJump > b.lastLine) return;
                k = pendingJump;
                pendingJump = 0;
            } else {
                QString code = StripComment(m.lines[k]);
                // Empty and comment lines do nothing, and are not waited for.
                if (!event && !code.isEmpty() && !AwaitMainLine(m, k)) return;
                if (k == b.lastLine && (!event || !m.run.turbo)) ComposeFrame(m);
                LineContext c{m, performer, b, k};
                if (!PrepareAndDispatch(c, std::move(code))) {
                    ReportRunError(m, NotUnderstood);
                    return;
                }
                if (c.leaveBlock) return;
            }
            if (!event) ProcessMessages(m, 100);
        }
    }
}

}  // namespace ziglet
