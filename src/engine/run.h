// From the Run command to a running game screen, and the frame loop that keeps
// it alive until StopRun.
#pragma once

#include "engine/machine.h"

namespace ziglet {

// The start sequence: load pass, lock, game screen, run loop. Returns when the
// run has ended (or did not start because the load pass failed).
void StartRun(Machine& m);

// One frame: key poll (with Turbo), back buffer to screen, sprites, refresh.
void ComposeFrame(Machine& m);

// Process the window's messages `times` times (the per-line delays).
void ProcessMessages(Machine& m, int times = 1);

}  // namespace ziglet
