// A task's verdict on a child's run beside its solution's: passed or not, the
// stars, what was compared and, for the child, why it did not pass.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "tasks/drawing_match.h"
#include "tasks/run_outcome.h"
#include "tasks/task.h"

namespace ziglet {

// A drawing passes when at least this share of each run's pixels is matched.
constexpr double DrawingPassPercent = 97;
// Places agree within a pixel and a degree.
constexpr double PlaceSlack = 1;

struct TaskVerdict {
    bool passed = false;
    int stars = 0;  // one for passing, a second for a program no longer than the solution
    std::optional<DrawingMatch> drawing;  // when the task checks the drawing
    QString reason;                       // for the child: "Получилось!" or what is wrong
};

// Lines of the program that hold code: neither blank nor only a comment.
int CodeLineCount(const QString& programText);

// The rows of LanguageWords a task's words name, every spelling of each.
std::vector<int> AllowedWordRows(const QStringList& words);

TaskVerdict JudgeTask(const Task& task, const RunOutcome& program, const QString& programText,
                      const RunOutcome& solution);

}  // namespace ziglet
