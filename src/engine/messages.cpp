/*
 * Hands repeated event processing on to the host.
 */
#include "engine/messages.h"

namespace ziglet {

void ProcessMessages(Machine& m, int times) {
    m.host.ProcessMessagesRepeatedly(times);
}

}  // namespace ziglet
