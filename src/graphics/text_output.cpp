/*
 * Accepts the write command's context and text and changes no state.
 */
#include "interp/commands.h"

namespace ziglet {

void WriteCommand(LineContext&, const QString&) {}

}  // namespace ziglet
