// --trace: a line "LINE n" before every program line a run executes, and
// "SET name value" for every value that changed since the line before
// (variables, the turtle's and the pictures' properties, named as the panel
// "Значения" names them), for tests and for teachers.
#pragma once

#include <vector>

#include "core/line_trace.h"
#include "run/run_values.h"

namespace ziglet {

class TracePrinter : public LineTrace {
public:
    void LineRunning(const Machine& m, int line) override;
    // What changed since the last line: called once more when the run ends.
    void PrintChanges(const Machine& m);

private:
    std::vector<WatchedValue> last_;
};

}  // namespace ziglet
