// Told of every program line a run is about to execute. An ordinary run has
// none, so the interpreter pays one test of a pointer a line; ziglet-run's
// --trace is told.
#pragma once

namespace ziglet {

class Machine;

class LineTrace {
public:
    virtual ~LineTrace() = default;
    // The line's command runs next, in the main program or an event.
    virtual void LineRunning(const Machine& m, int line) = 0;
};

}  // namespace ziglet
