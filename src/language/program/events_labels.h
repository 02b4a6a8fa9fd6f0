// The events pass and the labels pass, the last steps of the load pass.
#pragma once

#include <QString>

#include "core/machine.h"

namespace ziglet {

void CollectEvents(Machine& m);
// The key code of an event kind ("нажата клавиша 38"); reports any other kind
// (and a code outside the 16-bit range) and gives 0.
int ReadEventKind(Machine& m, const QString& kind);
void CollectLabels(Machine& m);

}  // namespace ziglet
