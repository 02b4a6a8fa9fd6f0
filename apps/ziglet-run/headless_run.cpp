#include "headless_run.h"

#include "interp/key_events.h"
#include "run/run.h"

namespace ziglet {

HeadlessRun::HeadlessRun(const RunOptions& options, const QString& programText)
    : host(options, programText), machine(host) {
    host.Attach(&machine);
    SetTurbo(machine, options.turbo);
}

void HeadlessRun::Run(TracePrinter* trace) {
    if (trace) machine.trace = trace;
    StartRun(machine);
    if (trace) trace->PrintChanges(machine);
    if (machine.program.loadFailed) return;
    host.StopAsEsc();  // a run whose loop ended by a failure waits for Esc
    if (host.options().lastFrameWanted) host.ComposeLastFrame();
}

}  // namespace ziglet
