// Watching a run: the main program's lines paced by the speed, held by a
// pause and let through one by one by steps, while frames and keyboard events
// go on. The clock is the fake host's, which moves only when the engine waits.
#include "core/run_pace.h"

#include <gtest/gtest.h>

#include <functional>

#include "interp/key_events.h"
#include "support/program_run.h"

using namespace ziglet;

namespace {

const char* const Square =
    "повторить 4 {\r\n"
    "вперед 100\r\n"
    "направо 90\r\n"
    "}";
constexpr int SquareLines = 13;  // the header once, three lines a pass

// The child at the controls: `atWait` runs whenever the engine waits, and the
// run ends once the main program is over.
class WatchingHost : public OneRunHost {
public:
    std::function<void()> atWait;
    std::function<void()> atMessages;
    QList<int> shownLines;
    double mainFinishedAt = -1;

    void WaitUntil(double deadline) override {
        FakeHost::WaitUntil(deadline);
        if (atWait) atWait();
    }
    void ProcessMessages() override {
        if (atMessages) atMessages();
    }
    void ShowLineAhead(int line) override {
        if (shownLines.isEmpty() || shownLines.back() != line) shownLines << line;
    }
    void MainFinished() override {
        mainFinishedAt = clock;
        OneRunHost::MainFinished();
    }
};

struct Watched : ProgramRunOn<WatchingHost> {
    Watched(const char* program, RunSpeed speed) : ProgramRunOn(program) { SetRunSpeed(m, speed); }
    int Counter() const { return Variable("n").toInt(); }
};

}  // namespace

TEST(RunPace, EveryLineOfTheMainProgramTakesItsSpeedsTime) {
    for (RunSpeed speed : {RunSpeed::Fast, RunSpeed::Medium, RunSpeed::Slow, RunSpeed::Instant}) {
        Watched w(Square, speed);
        w.Run();
        const int expected = SquareLines * LinePeriod(speed);
        // The last line begins on its beat, the wait's own millisecond past it.
        EXPECT_GE(w.host.mainFinishedAt, expected) << int(speed);
        EXPECT_LE(w.host.mainFinishedAt, expected + 1) << int(speed);
        EXPECT_NEAR(w.m.stage.turtle.y, 300, 1e-3) << int(speed);
        // Only slowed runs show the next line, and hide it when the main program ends.
        if (AtFullSpeed(speed))
            EXPECT_EQ(w.host.shownLines, QList<int>{0});
        else
            EXPECT_EQ(w.host.shownLines, (QList<int>{0, 1, 2, 3, 4, 2, 3, 4, 2, 3, 4, 2, 3, 4, 0}));
    }
    EXPECT_EQ(LinePeriod(RunSpeed::Fast), 0);
    EXPECT_EQ(LinePeriod(RunSpeed::Instant), 0);
    EXPECT_GT(LinePeriod(RunSpeed::Slow), LinePeriod(RunSpeed::Medium));
}

TEST(RunPace, StepsRunOneLineEachAndThePauseHoldsWhileEventsGoOn) {
    // A held key moves a counter in every frame; the main program moves the turtle.
    Watched w(
        "переменная n\r\n"
        "повторить 2 {\r\n"
        "вперед 10\r\n"
        "}\r\n"
        "событие нажата клавиша 38\r\n"
        "n = n + 1\r\n"
        "конец события",
        RunSpeed::Steps);
    w.m.run.keyStates[38] = 38;
    struct Seen {
        int line;
        double y;
    };
    QList<Seen> seen;
    int waits = 0, counterAtPause = -1;
    w.host.atWait = [&] {
        Machine& m = w.m;
        if (!m.pace.paused || m.pace.stepGranted) return;
        // Hold each pause for a second of frames, then step.
        if (seen.isEmpty() || seen.back().line != m.pace.lineAhead) {
            seen << Seen{m.pace.lineAhead, m.stage.turtle.y};
            waits = 0;
            counterAtPause = w.Counter();
        }
        EXPECT_DOUBLE_EQ(m.stage.turtle.y, seen.back().y);
        if (++waits == 50) {
            EXPECT_GT(w.Counter(), counterAtPause + 40) << "events ran while paused";
            StepOneLine(m);
        }
    };
    w.Run();
    // The declaration, the header, the body twice with its brace, the event skipped.
    const int lines[] = {1, 2, 3, 4, 3, 4, 5};
    const double ys[] = {300, 300, 300, 290, 290, 280, 280};
    ASSERT_EQ(seen.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(seen[i].line, lines[i]) << i;
        EXPECT_DOUBLE_EQ(seen[i].y, ys[i]) << i;
    }
    EXPECT_DOUBLE_EQ(w.m.stage.turtle.y, 280);
}

TEST(RunPace, EscWhilePausedStopsAtOnceAndKeepsTheLastLineThatRan) {
    Watched w(Square, RunSpeed::Slow);
    int waitsAfterEsc = -1;
    w.host.atWait = [&] {
        Machine& m = w.m;
        if (waitsAfterEsc >= 0) {
            ++waitsAfterEsc;
            return;
        }
        if (m.pace.lineAhead == 3 && !m.pace.paused) SetPaused(m, true);
        if (m.pace.paused && w.host.clock > 5000) {
            WindowKeyDown(m, 27);
            waitsAfterEsc = 0;
        }
    };
    w.Run();
    EXPECT_EQ(waitsAfterEsc, 0);
    EXPECT_FALSE(w.m.run.running);
    EXPECT_EQ(w.m.pace.lineRan, 2);
    EXPECT_DOUBLE_EQ(w.m.stage.turtle.y, 200);
    EXPECT_FALSE(w.m.pace.endedInError);
}

TEST(RunPace, PauseAndContinueAtFullSpeed) {
    for (RunSpeed speed : {RunSpeed::Fast, RunSpeed::Instant}) {
        Watched w(Square, speed);
        // Paused by the messages after the first "вперед 100", let go a second later.
        w.host.atMessages = [&] {
            if (w.m.stage.turtle.y == 200 && w.m.pace.lineRan == 2 && w.host.clock == 0)
                SetPaused(w.m, true);
        };
        w.host.atWait = [&] {
            if (w.host.clock >= 1000) SetPaused(w.m, false);
        };
        w.Run();
        EXPECT_EQ(w.host.shownLines, (QList<int>{0, 3, 0})) << int(speed);
        EXPECT_GE(w.host.mainFinishedAt, 1000) << int(speed);
        EXPECT_LE(w.host.mainFinishedAt, 1000 + FramePeriod + 1) << int(speed);
        EXPECT_NEAR(w.m.stage.turtle.y, 300, 1e-3) << int(speed);
    }
}
