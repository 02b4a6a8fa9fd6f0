// ziglet-run --check TASK PROGRAM: the program and the task's solution run
// alike (the same options, keys and random numbers), then compared as the
// task says; PASSED or FAILED, the matched percentages, the stars and the
// reason for the child are printed.
#pragma once

#include <QByteArray>
#include <QString>

#include "expected_outcome.h"
#include "headless_host.h"
#include "tasks/task.h"

namespace ziglet {

// The seed of both runs' random numbers when none is given.
constexpr unsigned CheckSeed = 1;
// A check's runs end sooner than a plain run's when no --max-seconds is given.
constexpr double CheckMaxSeconds = 5;

struct CheckRequest {
    Task task;
    QString programText;
    RunOptions options;  // the program's; the solution's are the same, silent
    unsigned seed = CheckSeed;
    QByteArray screen;      // where the program's last screen goes (--png); empty: nowhere
    QByteArray difference;  // where the difference picture goes; empty: nowhere
    QString solutionRun;    // the solution\'s run read from this file; empty: run here
};

// The task's solution run as a program's check runs it, printing nothing and
// writing no backup.txt.
SolutionRun RunSolution(const Task& task, const RunOptions& options, unsigned seed);

// ziglet-run --target TASK --png FILE: the solution run as a check runs it,
// its last screen written with the background it drew on transparent: the
// target a child sees. ExitUsage when the solution fails or the file cannot
// be written.
int WriteTarget(const Task& task, const RunOptions& options, unsigned seed, const QByteArray& png);

// ExitOk when passed, ExitCheckFailed when not, ExitUsage when the solution
// itself fails or a picture cannot be written.
int RunCheck(const CheckRequest& request);

}  // namespace ziglet
