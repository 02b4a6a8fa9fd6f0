// The main program's lines at the watcher's pace (core/run_pace.h): a line
// that must wait goes on composing frames, so it belongs with the interpreter.
#pragma once

#include "core/machine.h"

namespace ziglet {

// Before the main program runs its line: waits as the pace says, frames and
// messages going on meanwhile. False when the run stopped during the wait.
bool AwaitMainLine(Machine& m, int line);

}  // namespace ziglet
