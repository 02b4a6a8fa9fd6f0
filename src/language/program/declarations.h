// The variables and pictures passes: declarations anywhere in the program,
// checked against the name rules and sorted longest name first.
#pragma once

#include <QString>

#include "core/machine.h"

namespace ziglet {

// False for a name the language cannot use: one that begins with a positive
// number, holds a forbidden character or is a reserved word. An invalid name
// sets m.program.loadFailed; the caller reports it. The empty name passes (the
// declaration passes reject it themselves).
bool CheckName(Machine& m, const QString& name);

void DeclareVariables(Machine& m);
void DeclarePictures(Machine& m);

}  // namespace ziglet
