/*
 * Hands the repeated message processing to the machine's event loop.
 */
#include "core/messages.h"

namespace ziglet {

void ProcessMessages(Machine& m, int times) {
    m.loop.ProcessMessagesRepeatedly(times);
}

}  // namespace ziglet
