#include "core/stop.h"

#include <gtest/gtest.h>

#include "support/program_run.h"

using namespace ziglet;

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
    EXPECT_EQ(host.afterStops, 1) << "the window puts the caret back once";
    EXPECT_EQ(host.caret, 5);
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
