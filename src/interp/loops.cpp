/*
 * Every loop condition evaluates to False, and a loop line runs nothing.
 */
#include "interp/commands.h"

namespace ziglet {

LoopCondition EvaluateLoopCondition(Machine&, const QString&) { return LoopCondition::False; }
void LoopCommand(LineContext&, const QString&) {}

}  // namespace ziglet
