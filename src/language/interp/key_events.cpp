#include "interp/key_events.h"

#include "core/failure.h"
#include "core/stop.h"
#include "interp/block_runner.h"

namespace ziglet {

namespace {

constexpr int EscKey = 27;
// Codes below 8 are mouse buttons and the like, above 222 nothing a program can name.
constexpr int FirstPolledKey = 8;
constexpr int LastPolledKey = 222;

bool HasBody(const EventRow& e) {
    return e.lastLine >= e.firstLine;
}

// The event body as one plain pass, in the given event interpreter.
void RunEventBody(Machine& m, const EventRow& e, Performer performer) {
    BlockRun body;
    body.firstLine = e.firstLine;
    body.lastLine = e.lastLine;
    body.passCount = 1;
    RunBlock(m, body, performer);
}

// The first event interpreter that is not busy, or 0 when all four are.
Performer FreeInterpreter(const RunState& run) {
    for (Performer n = 1; n <= EventInterpreterCount; ++n)
        if (!run.eventInterpreters[n].busy) return n;
    return 0;
}

}  // namespace

void WindowKeyDown(Machine& m, int code) {
    PressKey(m, code);
    if (m.workbench.KeyCodeToolTakesKey(code)) return;
    if (m.workbench.DialogShown()) return;
    if (code == EscKey && m.run.running) {
        m.run.running = false;
        StopRun(m);
        return;
    }
    m.run.lastKeyDown = code;
    if (m.run.running && !m.run.turbo) RunKeyDownEvents(m);
}

void WindowKeyUp(Machine& m, int code) {
    if (code >= 0 && code < int(m.run.keyStates.size())) m.run.keyStates[code] = 0;
}

void PressKey(Machine& m, int code) {
    if (code >= 0 && code < int(m.run.keyStates.size())) m.run.keyStates[code] = code;
}

void SetTurbo(Machine& m, bool on) {
    m.run.turbo = on;
}

void PollKeyEvents(Machine& m) {
    // Without keyboard events there is nothing to look up for any key.
    const int first = m.program.EventCount() == 0 ? LastPolledKey + 1 : FirstPolledKey;
    for (int c = first; c <= LastPolledKey && m.run.running; ++c) {
        const int held = m.run.keyStates[c];
        if (held < 1) continue;
        for (int e = 1; e <= m.program.EventCount(); ++e) {
            if (m.program.events[e].key != held || !HasBody(m.program.events[e])) continue;
            const Performer n = FreeInterpreter(m.run);
            if (n == 0) continue;  // all four are busy: this event waits for a later frame
            m.run.eventInterpreters[n].busy = true;
            RunEventBody(m, m.program.events[e], n);
            break;
        }
    }
    // Also when the run has stopped: a poll left marked busy would shut out
    // every later one.
    m.run.keyPollBusy = false;
}

void RunKeyDownEvents(Machine& m) {
    if (!m.run.running) return;
    // A key pressed while the body runs starts its own events; it must not
    // also run here.
    const int code = m.run.lastKeyDown;
    for (int e = 1; e <= m.program.EventCount(); ++e) {
        if (m.program.events[e].key != code || !HasBody(m.program.events[e])) continue;
        try {
            RunEventBody(m, m.program.events[e], 1);
        } catch (const PlatformFailure&) {
            // No frame or run loop is there to absorb it: the event ends, and
            // so does the run, as if Esc had been pressed.
            if (m.run.running) {
                ReportGivingUp(m);
                m.run.running = false;
                StopRun(m);
            }
            return;
        }
    }
}

void ResetKeyEvents(Machine& m) {
    m.run.keyPollBusy = false;
    for (EventInterpreter& interpreter : m.run.eventInterpreters) interpreter = EventInterpreter{};
}

}  // namespace ziglet
