// From the Run command to a running game screen, and the frame loop that keeps
// it alive until StopRun.
#pragma once

#include "core/machine.h"

namespace ziglet {

// The start sequence: load pass, lock, game screen, run loop. Returns when the
// run has ended (or did not start because the load pass failed).
void StartRun(Machine& m);

}  // namespace ziglet
