#include "interp/main_pace.h"

#include <algorithm>
#include <utility>

#include "core/run_pace.h"
#include "interp/frame.h"

namespace ziglet {

namespace {

// Has the line's turn come? A step lets one line through a pause.
bool LineMayBegin(RunPace& pace, double now) {
    if (pace.paused) return std::exchange(pace.stepGranted, false);
    return now >= pace.lineBegan + LinePeriod(pace.speed);
}

}  // namespace

bool AwaitMainLine(Machine& m, int line) {
    RunPace& pace = m.pace;
    pace.lineAhead = line;
    if (AtFullSpeed(pace.speed) && !pace.paused) {
        pace.lineRan = line;
        return true;
    }
    AnnounceLineAhead(m);
    // Frames go on while the line waits, so that keyboard events run and the
    // screen follows them, as after the main program.
    double nextFrame = m.loop.TickCount() + FramePeriod;
    pace.awaiting = true;
    for (;;) {
        if (!m.run.running) {
            pace.awaiting = false;
            return false;
        }
        const double now = m.loop.TickCount();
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
            nextFrame = m.loop.TickCount() + FramePeriod;
            continue;
        }
        const double due = pace.paused ? nextFrame : pace.lineBegan + LinePeriod(pace.speed);
        m.loop.WaitUntil(std::min(due, nextFrame));
    }
    pace.awaiting = false;
    pace.lineRan = line;
    // Events that ran meanwhile named their own lines.
    m.run.currentLine = line;
    return m.run.running;
}

}  // namespace ziglet
