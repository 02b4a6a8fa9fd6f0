#include "interp/commands.h"

namespace ziglet {

void PauseCommand(LineContext&, const QString&) {}
void JumpCommand(LineContext&, const QString&) {}
void ConditionCommand(LineContext&, const QString&) {}

}  // namespace ziglet
