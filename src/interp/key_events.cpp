/*
 * Keeps the run's key table (a pressed key stores its own code, a released one 0) and the last key
 * pressed; polling only clears keyPollBusy.
 */
#include "interp/key_events.h"

#include "engine/stop.h"

namespace ziglet {

void WindowKeyDown(Machine& m, int code) {
    if (code >= 0 && code < int(m.run.keyStates.size())) m.run.keyStates[code] = code;
    // While a dialog is shown, a key, Esc included, is only recorded in the table.
    if (m.host.DialogShown()) return;
    if (code == 27 && m.run.running) {
        m.run.running = false;
        StopRun(m);
        return;
    }
    m.run.lastKeyDown = code;
}

void WindowKeyUp(Machine& m, int code) {
    if (code >= 0 && code < int(m.run.keyStates.size())) m.run.keyStates[code] = 0;
}

void PollKeyEvents(Machine& m) { m.run.keyPollBusy = false; }
void RunKeyDownEvents(Machine&) {}

}  // namespace ziglet
