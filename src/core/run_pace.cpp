#include "core/run_pace.h"

#include "core/machine.h"

namespace ziglet {

namespace {

// A square of "повторить 4 {" is thirteen lines: about a second at Средне,
// a few seconds at Медленно.
constexpr int MediumPeriod = 75;
constexpr int SlowPeriod = 250;

// The controls changed: the line is shown or hidden at once while the main
// program waits for it; a line that is running is shown when it is over.
void AnnounceChange(Machine& m) {
    if (!m.run.running) return;
    if (m.pace.awaiting || !LineAheadShown(m.pace)) AnnounceLineAhead(m);
}

}  // namespace

int LinePeriod(RunSpeed speed) {
    switch (speed) {
        case RunSpeed::Fast:
        case RunSpeed::Instant:
            return 0;
        case RunSpeed::Medium:
            return MediumPeriod;
        case RunSpeed::Slow:
        case RunSpeed::Steps:
            return SlowPeriod;
    }
    return 0;
}

bool AtFullSpeed(RunSpeed speed) {
    return speed == RunSpeed::Fast || speed == RunSpeed::Instant;
}

bool LineAheadShown(const RunPace& pace) {
    return !pace.mainDone && pace.lineAhead > 0 && (!AtFullSpeed(pace.speed) || pace.paused);
}

void AnnounceLineAhead(Machine& m) {
    m.screen.ShowLineAhead(LineAheadShown(m.pace) ? m.pace.lineAhead : 0);
}

void StartPace(Machine& m) {
    RunPace& pace = m.pace;
    pace.paused = pace.speed == RunSpeed::Steps;
    pace.stepGranted = false;
    pace.awaiting = pace.mainDone = false;
    pace.lineAhead = pace.lineRan = 0;
    pace.endedInError = false;
    pace.lineBegan = m.loop.TickCount();
    m.screen.ShowLineAhead(0);  // also tells the host whether the run begins paused
}

void FinishPacedMain(Machine& m) {
    m.pace.mainDone = true;
    m.pace.lineAhead = 0;
    m.screen.ShowLineAhead(0);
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
    if (m.pace.paused)
        m.pace.stepGranted = true;
    else
        SetPaused(m, true);
}

}  // namespace ziglet
