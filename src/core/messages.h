// The window's messages, processed between lines and while a run waits.
#pragma once

#include "core/machine.h"

namespace ziglet {

// Process the window's messages `times` times (the per-line delays).
void ProcessMessages(Machine& m, int times = 1);

}  // namespace ziglet
