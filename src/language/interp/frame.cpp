/*
 * Composes one frame when the screen is ready: numbers it, polls held keys under Turbo unless a
 * poll is already running, then composes and shows the stage.
 */
#include "interp/frame.h"

#include "core/failure.h"
#include "drawing/compose.h"
#include "interp/key_events.h"

namespace ziglet {

void ComposeFrame(Machine& m) {
    if (!m.run.screenReady) return;
    const long long frame = ++m.run.framesComposed;
    m.screen.FrameStarting(frame);
    try {
        if (m.run.turbo && !m.run.keyPollBusy) {
            m.run.keyPollBusy = true;
            PollKeyEvents(m);
        }
        // Checked again, since the poll has run event bodies in between.
        if (m.run.screenReady) {
            if (m.screen.FrameWanted()) ComposeScreen(m.stage);
            m.screen.ShowFrame(m.stage.game);
        }
    } catch (const PlatformFailure&) {
        // This frame's composition ends quietly; the next one tries again.
    }
    m.screen.FrameEnded(frame);
}

}  // namespace ziglet
