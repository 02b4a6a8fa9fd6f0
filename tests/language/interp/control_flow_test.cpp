// Loops, conditions, jumps and pauses run on a machine without a game screen:
// the messages they report, the pause on the virtual clock, and nesting far
// deeper than any stack could hold as recursion.
#include <gtest/gtest.h>

#include <functional>

#include "core/failure.h"
#include "core/stop.h"
#include "interp/block_runner.h"
#include "interp/commands.h"
#include "interp/nesting.h"
#include "program/load.h"
#include "support/program_run.h"

using namespace ziglet;

namespace {

// A host whose user presses Esc at a given moment of the virtual clock, and
// whose message processing can run something once in the middle of a pause.
class TestHost : public OneRunHost {
public:
    double escAt = -1;
    std::function<void()> onMessages;

    void ProcessMessages() override {
        if (onMessages && machine->run.pauseLeft != 0) std::exchange(onMessages, nullptr)();
    }
    void WaitUntil(double deadline) override {
        if (escAt >= 0 && escAt <= deadline && machine->run.running) {
            clock = std::max(clock, escAt);
            machine->run.running = false;
            StopRun(*machine);
            return;
        }
        FakeHost::WaitUntil(deadline);
    }
};

// A program loaded from its lines and run as the main program's block,
// without a game screen.
struct TestRun : ProgramRunOn<TestHost> {
    template <typename Text>
    explicit TestRun(const Text& text) : ProgramRunOn(text) {
        Load();
    }
    TestRun(std::initializer_list<const char*> lines) : ProgramRunOn(lines) { Load(); }
    TestRun& Run() {
        RunMainBlock();
        return *this;
    }
};

TEST(ControlFlow, ReportsEachMistakeWithItsLine) {
    const struct {
        std::initializer_list<const char*> program;
        QString message;
    } cases[] = {
        {{"переменная i", "повторять для i 1 до 5 {", "}"},
         LineError(2, "Неправильно задан цикл.")},
        {{"переменная i", "повторять для i = 1 {", "}"}, LineError(2, "Неправильно задан цикл.")},
        // "до" inside the name comes before "="
        {{"переменная дом", "повторять для дом = 1 до 5 {", "}"},
         LineError(2, "Неправильно задан цикл.")},
        {{"повторять для = 1 до 5 {", "}"}, LineError(1, "Неправильно задана переменная цикла.")},
        {{"переменная i", "повторять для i = 1 до 5 шаг 0 {", "}"},
         LineError(2, "Неправильно задан шаг цикла.")},
        {{"переменная i", "повторить для i = 1 до 5 шаг 0.4 {", "}"},
         LineError(2, "Неправильно задан шаг цикла.")},
        {{"повторять для к = 1 до 5 {", "}"}, U("Ошибка цикла.\r\nНе объявлена переменная цикла.")},
        {{"повторять пока 1 {", "}"}, U("Ошибка цикла с условием.")},
        {{"вперед 1", "повторить 3", "' a comment", "", "направо 1", "{", "}"},
         LineError(2,
                   "Не найдено начало цикла.\r\nОтсутствует открывающая цикл скобка \"{\".\r\n"
                   "Присутствие операторов после \"повторить\".")},
        {{"повторять 3", "направо 1", "{", "}"},
         LineError(1,
                   "Не найдено начало цикла.\r\nОтсутствует открывающая цикл скобка \"{\".\r\n"
                   "Присутствие операторов после \"повторить\".")},
        {{"повторить 3", "' only comments follow"},
         LineError(1, "Не найдено начало цикла.\r\nОтсутствует открывающая цикл скобка \"{\".")},
        // The brace on the last line of the block is not looked at.
        {{"если 1=1 то", "повторить 3 {", "конец условия"},
         LineError(2,
                   "Не найдено начало цикла.\r\nОтсутствует открывающая цикл скобка \"{\".\r\n"
                   "Выход за операторные скобки.")},
        {{"повторить 3 {", "направо 1"},
         LineError(1, "Не найден конец цикла.\r\nОтсутствует закрывающая цикл скобка \"}\".")},
        {{"повторить 2 {", "если 1=1 то", "повторить 3 {", "направо 1", "конец условия", "}", "}"},
         LineError(3,
                   "Не найден конец цикла.\r\nОтсутствует закрывающая цикл скобка \"}\".\r\n"
                   "Выход за операторные скобки.")},
        {{"направо 1", "если 1=1 то", "направо 1"}, LineError(2, "Не найден \"конец условия\".")},
        {{"повторить 2 {", "если 1=1 то", "направо 1", "}", "конец условия"},
         LineError(2, "Не найден \"конец условия\".\r\nВыход за операторные скобки.")},
        // A false condition still needs its end.
        {{"если 1=2 то", "направо 1"}, LineError(1, "Не найден \"конец условия\".")},
        {{"если 1 то направо 1"}, LineError(1, "Неизвестная команда, переменная или картинка.")},
        {{"если 1=1 направо 1"}, LineError(1, "Неизвестная команда, переменная или картинка.")},
        {{"если 1=1 то вперед 1 иначе ура"}, QString()},
        {{"если 1=2 то вперед 1 иначе ура"},
         LineError(1, "Неизвестная команда, переменная или картинка.")},
        {{"направо 1", "иначе"}, LineError(2, "Неизвестная команда, переменная или картинка.")},
        {{"конец условия"}, LineError(1, "Неизвестная команда, переменная или картинка.")},
        {{"повторить 2 {", "перейти к нет", "}"}, U("Метка \"нет\" не найдена.")},
    };
    for (const auto& c : cases) {
        TestRun p(c.program);
        p.Run();
        EXPECT_EQ(p.Message(), c.message) << p.host.text.toStdString();
        EXPECT_EQ(p.m.run.running, c.message.isEmpty()) << p.host.text.toStdString();
    }
}

TEST(ControlFlow, EventBodyJumpsStayInTheirBody) {
    TestRun p({"событие нажата клавиша 38", "повторить 3 {", "направо 1", "перейти к тут", "}",
               "тут:", "направо 10", "перейти к там", "конец события", "там:"});
    p.m.run.running = true;
    const EventRow body = p.m.program.events[1];
    p.RunLines(body.firstLine, body.lastLine, 1);
    // Out of the loop to a label of the same body, then out of the body.
    EXPECT_EQ(p.m.stage.turtle.heading, 11);
    EXPECT_EQ(p.Message(), LineError(8, "Выход метки за операторные скобки события."));
    EXPECT_EQ(p.m.run.eventInterpreters[1].pendingJump, 0);
    EXPECT_EQ(p.m.run.pendingJump, 0);
}

TEST(Pause, WaitsOnTheClockAndAnEmptyPauseGoesOnAtOnce) {
    TestRun p({"пауза 1000", "направо 1", "пауза", "направо 1", "пауза 0"});
    p.Run();
    EXPECT_GE(p.host.clock, 1000);
    EXPECT_LE(p.host.clock, 1001);
    EXPECT_EQ(p.m.stage.turtle.heading, 2);
    EXPECT_EQ(p.m.run.pauseLeft, 0);
}

TEST(Pause, EscEndsThePauseAtOnce) {
    TestRun p({"пауза 60000", "направо 1"});
    p.host.escAt = 300;
    p.Run();
    EXPECT_EQ(p.host.clock, 300);  // not a minute later
    EXPECT_EQ(p.m.stage.turtle.heading, 0);
    EXPECT_EQ(p.m.run.pauseLeft, 0);
}

TEST(Pause, APauseStartedDuringAnotherEndsBoth) {
    TestRun p({"пауза 1000"});
    // As a keyboard event with Turbo off would, while the first pause waits.
    p.host.onMessages = [&p] {
        int k = 1;
        BlockRun block;
        LineContext c{p.m, 1, block, k};
        PauseCommand(c, QStringLiteral(" 200"));
    };
    p.Run();
    EXPECT_EQ(p.host.clock, 201);
}

TEST(Pause, LengthsTheTimerCannotHoldFailTheRun) {
    for (const char* line : {"пауза 65536", "пауза -1", "пауза 1e12"}) {
        TestRun p({line});
        EXPECT_THROW(p.Run(), PlatformFailure) << line;
        EXPECT_EQ(p.m.run.blockDepth, 0) << line;
    }
    TestRun longest({"пауза 65535"});
    longest.Run();
    EXPECT_EQ(longest.host.clock, 65536);
}

// Nesting: `depth` loops, block conditions or one-line conditions, one inside
// the other, around one turn.
enum class Nest { Loops, Blocks, OneLine };
QStringList Nested(Nest kind, int depth) {
    QStringList lines;
    if (kind == Nest::OneLine)
        return {QStringLiteral("если 1=1 то ").repeated(depth) + U("направо 1")};
    for (int i = 0; i < depth; ++i)
        lines << (kind == Nest::Loops ? U("повторить 1 {") : U("если 1=1 то"));
    lines << U("направо 1");
    for (int i = 0; i < depth; ++i) lines << (kind == Nest::Loops ? U("}") : U("конец условия"));
    return lines;
}

TEST(Nesting, RunsUpToTheLimitAndNamesTheLineBeyondIt) {
    // The main program is the first level.
    for (Nest kind : {Nest::Loops, Nest::Blocks, Nest::OneLine}) {
        TestRun fits(Nested(kind, MaxBlockDepth - 1));
        fits.Run();
        EXPECT_EQ(fits.Message(), QString());
        EXPECT_EQ(fits.m.stage.turtle.heading, 1);

        TestRun deeper(Nested(kind, MaxBlockDepth));
        deeper.Run();
        const int line = kind == Nest::OneLine ? 1 : MaxBlockDepth;
        EXPECT_EQ(deeper.Message(), LineError(line, "Слишком глубокая вложенность блоков."));
        EXPECT_EQ(deeper.m.stage.turtle.heading, 0);
    }
}

TEST(Nesting, NestingFarBeyondTheStackStopsWithAMessage) {
    // As recursion, twenty thousand levels would need more than a main thread's
    // stack.
    ProgramRunOn<TestHost> p(Nested(Nest::Loops, 20000));
    p.Load().RunMainBlock();
    EXPECT_EQ(p.host.messages,
              QStringList{LineError(MaxBlockDepth, "Слишком глубокая вложенность блоков.")});
    EXPECT_EQ(p.m.run.blockDepth, 0);
}

}  // namespace
