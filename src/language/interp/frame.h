// A frame of the running program. The interpreter yields one at fixed points,
// and a frame runs the events of held keys, so the two call each other.
#pragma once

#include "core/machine.h"

namespace ziglet {

// One frame: key poll (with Turbo), back buffer to screen, sprites, refresh.
void ComposeFrame(Machine& m);

}  // namespace ziglet
