#include "engine/run_pace.h"

#include <algorithm>
#include <utility>

#include "engine/machine.h"
#include "engine/run.h"

namespace ziglet {

namespace {

// A square of "повторить 4 {" is thirteen lines: about a second at Средне,
// a few seconds at Медленно.
constexpr int MediumPeriod = 75;
constexpr int SlowPeriod = 250;

void Announce(Machine& m) {
    m.host.ShowLineAhead(LineAheadShown(m.pace) ? m.pace.lineAhead : 0);
}

// The controls changed: the line is shown or hidden at once while the main
// program waits for it; a line that is running is shown when it is over.
void AnnounceChange(Machine& m) {
    if (!m.run.running) return;
    if (m.pace.awaiting || !LineAheadShown(m.pace)) Announce(m);
}

// Has the line's turn come? A step lets one line through a pause.
bool LineMayBegin(RunPace& pace, double now) {
    if (pace.paused) return std::exchange(pace.stepGranted, false);
    return now >= pace.lineBegan + LinePeriod(pace.speed);
}

}  // namespace

int LinePeriod(RunSpeed speed) {
    switch (speed) {
        case RunSpeed::Fast:
            return 0;
        case RunSpeed::Medium:
            return MediumPeriod;
        case RunSpeed::Slow:
        case RunSpeed::Steps:
            return SlowPeriod;
    }
    return 0;
}

bool LineAheadShown(const RunPace& pace) {
    return !pace.mainDone && pace.lineAhead > 0 && (pace.speed != RunSpeed::Fast || pace.paused);
}

void StartPace(Machine& m) {
    RunPace& pace = m.pace;
    pace.paused = pace.speed == RunSpeed::Steps;
    pace.stepGranted = false;
    pace.awaiting = pace.mainDone = false;
    pace.lineAhead = pace.lineRan = 0;
    pace.endedInError = false;
    pace.lineBegan = m.host.TickCount();
    m.host.ShowLineAhead(0);  // also tells the host whether the run begins paused
}

void FinishPacedMain(Machine& m) {
    m.pace.mainDone = true;
    m.pace.lineAhead = 0;
    m.host.ShowLineAhead(0);
}

bool AwaitMainLine(Machine& m, int line) {
    RunPace& pace = m.pace;
    pace.lineAhead = line;
    if (pace.speed == RunSpeed::Fast && !pace.paused) {
        pace.lineRan = line;
        return true;
    }
    Host& host = m.host;
    Announce(m);
    // Frames go on while the line waits, so that keyboard events run and the
    // screen follows them, as after the main program.
    double nextFrame = host.TickCount() + FramePeriod;
    pace.awaiting = true;
    for (;;) {
        if (!m.run.running) {
            pace.awaiting = false;
            return false;
        }
        const double now = host.TickCount();
        const bool wasPaused = pace.paused;
        if (LineMayBegin(pace, now)) {
            // Lines keep a steady beat, a late one made up by the next; after
            // a pause, or a line that took twice its time, the beat starts again.
            const int period = LinePeriod(pace.speed);
            const double due = pace.lineBegan + period;
            pace.lineBegan = !wasPaused && now - due < period ? due : now;
            break;
        }
        if (now > nextFrame) {
            ComposeFrame(m);
            nextFrame = host.TickCount() + FramePeriod;
            continue;
        }
        const double due = pace.paused ? nextFrame : pace.lineBegan + LinePeriod(pace.speed);
        host.WaitUntil(std::min(due, nextFrame));
    }
    pace.awaiting = false;
    pace.lineRan = line;
    // Events that ran meanwhile named their own lines.
    m.run.currentLine = line;
    return m.run.running;
}

void SetRunSpeed(Machine& m, RunSpeed speed) {
    m.pace.speed = speed;
    AnnounceChange(m);
}

void SetPaused(Machine& m, bool paused) {
    m.pace.paused = paused;
    m.pace.stepGranted = false;
    AnnounceChange(m);
}

void StepOneLine(Machine& m) {
    if (m.pace.paused) m.pace.stepGranted = true;
    else SetPaused(m, true);
}

}  // namespace ziglet
