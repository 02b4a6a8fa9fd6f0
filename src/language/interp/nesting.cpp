/*
 * Counts one level on construction; past MaxBlockDepth the level is refused and reported.
 */
#include "interp/nesting.h"

#include "core/stop.h"

namespace ziglet {

NestingLevel::NestingLevel(Machine& m) : m_(m), admitted_(++m.run.blockDepth <= MaxBlockDepth) {
    if (!admitted_) ReportRunError(m, QStringLiteral("Слишком глубокая вложенность блоков."));
}

}  // namespace ziglet
