// One run of a program on a HeadlessHost, from the load pass to its end as
// Esc would end it: ziglet-run's own run, and each of a task's check.
#pragma once

#include "core/machine.h"
#include "headless_host.h"
#include "trace.h"

namespace ziglet {

class HeadlessRun {
public:
    HeadlessRun(const RunOptions& options, const QString& programText);
    // Runs it; a trace, when given, is told of every line and of the changes at the end.
    void Run(TracePrinter* trace = nullptr);
    bool loadFailed() const { return machine.program.loadFailed; }

    HeadlessHost host;
    Machine machine;
};

}  // namespace ziglet
