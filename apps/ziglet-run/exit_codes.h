// ziglet-run's exit codes (README's table), read back by the gallery from
// each program's own run.
#pragma once

namespace ziglet {

constexpr int ExitOk = 0;
constexpr int ExitMessage = 1;
constexpr int ExitLoadFailed = 2;
constexpr int ExitUsage = 3;
constexpr int ExitBudget = 4;
constexpr int ExitStopped = 5;
constexpr int ExitCheckFailed = 6;  // --check: the program did not do the task

}  // namespace ziglet
