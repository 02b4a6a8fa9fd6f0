#include "interp/key_events.h"

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/stop.h"
#include "support/program_run.h"

using namespace ziglet;

namespace {

// A host whose key-code tool may be open, and whose run ends with its main program.
class KeyHost : public OneRunHost {
public:
    bool keyToolOpen = false;
    bool dialogShown = false;
    QList<int> keyToolCodes;

    bool KeyCodeToolTakesKey(int code) override {
        if (keyToolOpen) keyToolCodes << code;
        return keyToolOpen;
    }
    bool DialogShown() override { return dialogShown; }
    void MainFinished() override {
        machine->run.running = false;
        StopRun(*machine);
    }
};

// A loaded program in the middle of a run: the screen is not ready, so the
// frames an event body composes draw nothing and poll nothing.
template <typename RunHost = KeyHost>
struct Running : ProgramRunOn<RunHost> {
    explicit Running(const char* program) : ProgramRunOn<RunHost>(program) { this->LoadRunning(); }
    using ProgramRunOn<RunHost>::m;
    double Y() const { return m.stage.turtle.y; }
    bool Busy(int n) const { return m.run.eventInterpreters[n].busy; }
};

// Each run of the event moves the turtle up by one pixel.
const char* const UpOnArrow =
    "событие нажата клавиша 38\r\n"
    "вперед 1\r\n"
    "конец события\r\n";

}  // namespace

TEST(PollKeyEvents, RunsAHeldKeyInTheFirstFreeInterpreterAndFreesIt) {
    for (int busy = 0; busy <= EventInterpreterCount; ++busy) {
        Running r(UpOnArrow);
        for (int n = 1; n <= busy; ++n) r.m.run.eventInterpreters[n].busy = true;
        WindowKeyDown(r.m, 38);
        r.m.run.keyPollBusy = true;
        PollKeyEvents(r.m);
        // With all four busy the event waits; otherwise the body's exhausted
        // pass frees the interpreter it ran in.
        EXPECT_EQ(r.Y(), busy == EventInterpreterCount ? 300 : 299) << busy;
        for (int n = 1; n <= EventInterpreterCount; ++n) EXPECT_EQ(r.Busy(n), n <= busy) << busy;
        EXPECT_FALSE(r.m.run.keyPollBusy);
    }
}

TEST(PollKeyEvents, ABodyThatEndsByAnErrorKeepsItsInterpreterBusy) {
    Running r(
        "событие нажата клавиша 38\r\n"
        "вперед 1\r\n"
        "неизвестно\r\n"
        "конец события\r\n");
    WindowKeyDown(r.m, 38);
    PollKeyEvents(r.m);
    EXPECT_TRUE(r.Busy(1));
    EXPECT_EQ(
        r.host.messages,
        QStringList{U("Ошибка в строке 3.\r\nНеизвестная команда, переменная или картинка.")});
    // Were the run still going, the next frame would take interpreter 2.
    r.m.run.running = true;
    PollKeyEvents(r.m);
    EXPECT_TRUE(r.Busy(2));
    EXPECT_EQ(r.Y(), 298);
}

TEST(PollKeyEvents, ReleasedKeysAndEmptyBodiesRunNothing) {
    Running r(
        "событие нажата клавиша 38\r\n"
        "конец события\r\n"
        "событие нажата клавиша 40\r\n"
        "вперед 1\r\n"
        "конец события\r\n");
    WindowKeyDown(r.m, 38);
    WindowKeyDown(r.m, 40);
    WindowKeyUp(r.m, 40);
    PollKeyEvents(r.m);
    EXPECT_EQ(r.Y(), 300);
    for (int n = 1; n <= EventInterpreterCount; ++n) EXPECT_FALSE(r.Busy(n));
}

TEST(PollKeyEvents, AStoppedRunPollsNothingAndLeavesNoPollBusy) {
    Running r(UpOnArrow);
    WindowKeyDown(r.m, 38);
    r.m.run.running = false;
    r.m.run.keyPollBusy = true;
    PollKeyEvents(r.m);
    EXPECT_EQ(r.Y(), 300);
    EXPECT_FALSE(r.m.run.keyPollBusy);  // else keyboard events would never be polled again
}

TEST(WindowKeyDown, StoresTheKeyThenGoesNoFurtherThanTheWorkbenchLets) {
    const struct {
        int code;
        bool keyToolOpen;
        bool dialogShown;
        bool running;
        bool runningAfter;
        int lastKeyDown;
    } cases[] = {
        {38, false, false, true, true, 38},
        {27, false, false, true, false, 0},    // Esc stops the run and is no event key
        {27, false, false, false, false, 27},  // Esc without a run is a key like any other
        {27, true, false, true, true, 0},      // the key-code tool shows Esc and nothing else
        {38, true, false, true, true, 0},
        {27, false, true, true, true, 0},  // an open dialog keeps keys from the run
        {38, false, true, true, true, 0},
    };
    for (const auto& c : cases) {
        Running r(UpOnArrow);
        r.host.keyToolOpen = c.keyToolOpen;
        r.host.dialogShown = c.dialogShown;
        r.m.run.running = c.running;
        WindowKeyDown(r.m, c.code);
        EXPECT_EQ(r.m.run.keyStates[c.code], c.code) << c.code;
        EXPECT_EQ(r.m.run.running, c.runningAfter) << c.code << c.keyToolOpen << c.dialogShown;
        EXPECT_EQ(r.m.run.lastKeyDown, c.lastKeyDown) << c.code << c.keyToolOpen << c.dialogShown;
        EXPECT_EQ(r.host.keyToolCodes, c.keyToolOpen ? QList<int>{c.code} : QList<int>{});
        EXPECT_TRUE(r.host.messages.isEmpty());
        WindowKeyUp(r.m, c.code);
        EXPECT_EQ(r.m.run.keyStates[c.code], 0);
    }
}

TEST(RunKeyDownEvents, WithoutTurboEachKeyDownRunsTheEventInInterpreterOne) {
    Running r(UpOnArrow);
    r.m.run.turbo = false;
    for (int n = 1; n <= EventInterpreterCount; ++n) r.m.run.eventInterpreters[n].busy = true;
    WindowKeyDown(r.m, 38);  // busy marks do not matter here
    WindowKeyDown(r.m, 38);  // the keyboard's auto-repeat
    EXPECT_EQ(r.Y(), 298);
    EXPECT_FALSE(r.Busy(1));  // the exhausted pass still clears it
    EXPECT_TRUE(r.Busy(2));
    r.m.run.running = false;
    WindowKeyDown(r.m, 38);
    EXPECT_EQ(r.Y(), 298);
}

TEST(RunKeyDownEvents, APlatformFailureInTheBodyEndsTheEventAndTheRun) {
    Running r(
        "событие нажата клавиша 38\r\n"
        "перо 1e20\r\n"
        "вперед 1\r\n"
        "конец события\r\n");
    r.m.run.turbo = false;
    r.m.run.screenReady = true;
    EXPECT_NO_THROW(WindowKeyDown(r.m, 38));
    EXPECT_FALSE(r.m.run.running);
    EXPECT_FALSE(r.m.run.screenReady);  // stopped as by Esc: the workbench is back
    EXPECT_EQ(r.host.unlocks, 1);
    EXPECT_EQ(r.Y(), 300);
    EXPECT_TRUE(r.host.messages.isEmpty());
    EXPECT_EQ(r.host.gaveUp, QStringList{U("2: перо 1e20")});  // for ziglet-run to report
}

// A body that never ends composes no frame under Turbo: only the host's look
// before each line can end it.
TEST(PollKeyEvents, ARunawayBodyEndsWhenTheHostStopsTheRunBeforeALine) {
    struct StoppingHost : KeyHost {
        int lines = 0;
        void LineStarting() override {
            if (++lines == 1000) {
                machine->run.running = false;
                StopRun(*machine);
            }
        }
    };
    Running<StoppingHost> r(
        "переменная n\r\n"
        "событие нажата клавиша 38\r\n"
        "повторять пока 1=1 {\r\n"
        "n = n + 1\r\n"
        "}\r\n"
        "конец события\r\n");
    Machine& m = r.m;
    m.run.keyStates[38] = 38;
    PollKeyEvents(m);
    EXPECT_FALSE(m.run.running);
    EXPECT_EQ(r.host.lines, 1000);
    EXPECT_EQ(m.run.variables[1].value, NumberText(499));  // the header, then two lines a pass
}

TEST(StartRun, FreesTheEventInterpretersThatThePreviousRunLeftBusy) {
    ProgramRunOn<KeyHost> run(UpOnArrow);
    Machine& m = run.m;
    for (EventInterpreter& e : m.run.eventInterpreters) e = {true, 7};
    m.run.keyPollBusy = true;
    run.Run();
    for (int n = 1; n <= EventInterpreterCount; ++n) {
        EXPECT_FALSE(m.run.eventInterpreters[n].busy);
        EXPECT_EQ(m.run.eventInterpreters[n].pendingJump, 0);
    }
    EXPECT_FALSE(m.run.keyPollBusy);
}
