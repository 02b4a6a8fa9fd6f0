// Keyboard events: key states, the per-frame poll and the four event interpreters.
#pragma once

#include "core/machine.h"

namespace ziglet {

// The window's key-down and key-up, with classic virtual-key codes.
void WindowKeyDown(Machine& m, int code);
void WindowKeyUp(Machine& m, int code);
// The key is held, and nothing more happens: the key-code tool took it.
void PressKey(Machine& m, int code);
// Turbo on: held keys' events run every frame; off: the last key's events at its key-down.
void SetTurbo(Machine& m, bool on);

// Runs the events of every held key (codes 8..222 in order); clears keyPollBusy.
void PollKeyEvents(Machine& m);
// With Turbo off: runs the events of the last key pressed.
void RunKeyDownEvents(Machine& m);

// A new run starts with four free event interpreters and no poll in progress,
// whatever the previous run's events left behind.
void ResetKeyEvents(Machine& m);

}  // namespace ziglet
