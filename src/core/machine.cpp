/*
 * Binds all five host parts to one host; stage gets the already bound screen.
 */
#include "core/machine.h"

#include "core/host.h"

namespace ziglet {

Machine::Machine(Host& host)
    : loop(host), screen(host), speaker(host), editor(host), workbench(host), stage(screen) {}

}  // namespace ziglet
