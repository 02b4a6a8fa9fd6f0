// A task's solution run once for a whole gallery: what the check needs of it
// written to a file that each program's check reads instead of running the
// solution again.
#pragma once

#include <QString>

#include "tasks/run_outcome.h"

namespace ziglet {

struct SolutionRun {
    RunOutcome outcome;
    bool budgetEnded = false;  // a budget ended it: the program's run may end so too
    long long frames = 0;      // the frames it composed
    QString failure;           // the message of a solution that fails; empty when it ran
};

bool WriteSolutionRun(const QString& path, const SolutionRun& run);
bool ReadSolutionRun(const QString& path, SolutionRun& run);

}  // namespace ziglet
