// A task's level: when the run's rules list the words allowed, a line whose
// command is not among them stops the load, the word named.
#pragma once

#include "core/machine.h"

namespace ziglet {

// After the statement table is made; nothing when the rules allow every word.
void CheckAllowedWords(Machine& m);

}  // namespace ziglet
