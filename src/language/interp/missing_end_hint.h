// The hint under a missing "}" or "конец условия": the line whose block was
// left open. Ends are matched by count, so a block left open further in takes
// the end written for the block around it, and the one reported is the outer
// one; the indentation the child wrote tells them apart.
#pragma once

#include <QString>

#include "core/machine.h"

namespace ziglet {

enum class OpenBlock { Loop, Condition };

// `opening` is the reported block's line (a loop's "{" line, a condition's
// "если" line), `last` the last line of the block being run. Empty unless the
// speaker wants hints.
QString MissingEndHint(Machine& m, OpenBlock kind, int opening, int last);

}  // namespace ziglet
