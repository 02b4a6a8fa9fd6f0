#include "engine/stop.h"

#include <gtest/gtest.h>

#include "support/program_run.h"

using namespace ziglet;

namespace {

// Loads the text with the caret at `caret`, then stops the run as Esc would.
int CaretAfterRun(const QString& text, int caret, bool toEnd = false) {
    ProgramRun run(text);
    run.host.caret = caret;
    run.host.caretToEnd = toEnd;
    run.LoadRunning();
    StopRun(run.m);
    return run.host.caret;
}

}  // namespace

TEST(StopRun, PutsTheCaretBackWhereTheUserLeftIt) {
    const QString spaced = U("вперед    100\r\nналево 90");  // line 2 starts at 15
    const struct {
        QString text;
        int caret;
        int expected;
    } cases[] = {
        {spaced, 0, 0},     // the start of the text
        {spaced, 15, 12},   // the start of line 2, which moved when the blanks collapsed
        {spaced, 13, 10},   // the end of line 1 stays its end
        {spaced, 24, 21},   // the end of line 2
        {spaced, 3, 3},     // before the blanks: the line is unchanged there
        {spaced, 18, 15},   // inside line 2, which is unchanged
        {U("a b    c d e f g h"), 14, 11},  // second half: measured by the collapsed head
        {U("вперед  100\r\n"), 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CaretAfterRun(c.text, c.caret), c.expected) << c.caret;
}

TEST(StopRun, CanPutTheCaretAtTheLastLine) {
    // The program gains a final empty line; the caret goes to its start.
    EXPECT_EQ(CaretAfterRun(U("вперед 1\r\nвперед 2"), 3, true), 20);
}

TEST(StopRun, ClearsTheRunAndGivesTheWorkbenchBack) {
    FakeHost host;
    Machine m(host);
    m.run.running = m.run.screenReady = m.run.mainStarted = true;
    m.run.keyPollBusy = true;
    m.run.currentLine = 12;
    ReportRunError(m, U("Неизвестный объект."));
    EXPECT_EQ(host.messages, QStringList{U("Ошибка в строке 12.\r\nНеизвестный объект.")});
    EXPECT_FALSE(m.run.running || m.run.screenReady || m.run.mainStarted);
    EXPECT_TRUE(m.run.keyPollBusy) << "the key poll mark survives a stop";
    EXPECT_EQ(host.unlocks, 1);
}

// A second report of the same run still shows its message, but the run, and
// the workbench's lock, end only once.
TEST(StopRun, EndsARunOnce) {
    FakeHost host;
    Machine m(host);
    m.run.running = m.run.screenReady = m.run.mainStarted = true;
    m.run.currentLine = 3;
    host.text = U("вперед 1\r\nвперед 2\r\nвперед 3");
    ReportRunError(m, U("Первая."));
    host.caret = 5;  // the user moved the caret since
    ReportRunError(m, U("Вторая."));
    StopRun(m);
    EXPECT_EQ(host.messages.size(), 2);
    EXPECT_EQ(host.unlocks, 1);
    EXPECT_EQ(host.caret, 5) << "the caret is put back once";
}

// A command that gives up (a number it cannot take) ends the run without a
// message; the host alone hears of the line, as the editor has it.
TEST(StartRun, TellsTheHostOnlyOfTheLineWhereACommandGaveUp) {
    const struct {
        const char* program;
        QStringList gaveUp;
    } cases[] = {
        {"вперед 1\r\n  перо   1E20 \r\nвперед 1", {U("2: перо 1E20")}},
        {"пауза 70000", {U("1: пауза 70000")}},
        {"повторить 2 раза {\r\nточка 1e300, 1\r\n}", {U("2: точка 1e300, 1")}},
        {"перейти к нигде", {}},  // a message says it
        {"вперед 1", {}},
    };
    for (const auto& c : cases) {
        ProgramRun run(c.program);
        run.Run();
        EXPECT_EQ(run.host.gaveUp, c.gaveUp) << c.program;
    }
}
