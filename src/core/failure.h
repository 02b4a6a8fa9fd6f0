// A failure of the platform beneath a command, such as a number too large to
// round to an integer. It carries no message: the frame or run loop that
// catches it ends quietly, as a run does when its platform gives up.
#pragma once

namespace ziglet {

struct PlatformFailure {};

}  // namespace ziglet
