#include "check.h"

#include <algorithm>
#include <cmath>

#include "exit_codes.h"
#include "headless_run.h"
#include "output.h"
#include "output_check.h"
#include "screen_file.h"
#include "tasks/drawing_match.h"
#include "tasks/run_outcome.h"
#include "tasks/verdict.h"

namespace ziglet {

namespace {

// The task's own keys and frames win over the command line's.
RunOptions ForTask(RunOptions options, const Task& task) {
    if (!task.keys.empty()) {
        options.keys.clear();
        for (const TaskKey& key : task.keys)
            options.keys.push_back({key.code, key.downBefore, key.upAfter});
    }
    if (task.frames > 0) options.framesAfterMain = task.frames;
    return options;
}

QString OneLine(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

// Why the child's run did not end well, in its words; empty when it did.
QString WhyFailed(const HeadlessRun& run, bool solutionBudgetEnded, bool game) {
    if (run.loadFailed() || run.host.messageShown()) return OneLine(run.host.lastMessage());
    // A game that the solution plays to the same budget is no failure.
    // A game's main loop may go on for ever: it is played as long as the solution.
    if (game && run.host.budgetEnded() == Budget::Frames) return QString();
    if (run.host.budgetEnded() != Budget::None && !solutionBudgetEnded)
        return QStringLiteral("Программа не закончилась вовремя.");
    if (run.host.stoppedQuietly()) return QStringLiteral("Программа остановилась.");
    return QString();
}

// Whole tenths, never rounded up to a pass.
QString Percent(double value) {
    return QString::number(std::floor(value * 10) / 10, 'f', 1) + u'%';
}

// The solution's options: the task's keys and frames, nothing printed, no hints.
RunOptions SolutionOptions(const RunOptions& options, const Task& task, bool lastFrame) {
    RunOptions quiet = ForTask(options, task);
    quiet.silent = true;
    quiet.lastFrameWanted = lastFrame;
    quiet.hints = false;
    return quiet;
}

// The solution's rules: the check's random numbers, and no backup.txt of its own.
void RunAsSolution(HeadlessRun& solution, unsigned seed) {
    solution.machine.rules.randomSeed = seed;
    solution.machine.rules.writesBackup = false;
    solution.Run();
}

QString SolutionFailure(const HeadlessRun& solution) {
    return solution.loadFailed() || solution.host.messageShown()
               ? OneLine(solution.host.lastMessage())
               : QString();
}

}  // namespace

SolutionRun RunSolution(const Task& task, const RunOptions& options, unsigned seed) {
    HeadlessRun solution(SolutionOptions(options, task, false), task.solution);
    RunAsSolution(solution, seed);
    SolutionRun run;
    run.failure = SolutionFailure(solution);
    run.outcome = OutcomeOf(solution.machine);
    run.budgetEnded = solution.host.budgetEnded() != Budget::None;
    run.frames = solution.machine.run.framesComposed;
    return run;
}

int WriteTarget(const Task& task, const RunOptions& options, unsigned seed, const QByteArray& png) {
    HeadlessRun solution(SolutionOptions(options, task, true), task.solution);
    RunAsSolution(solution, seed);
    if (const QString failure = SolutionFailure(solution); !failure.isEmpty()) {
        PrintErrorLine(QStringLiteral("ziglet-run: the task's solution fails: ") +
                       VisibleText(failure));
        return ExitUsage;
    }
    const Stage& stage = solution.machine.stage;
    if (!WritePngFile(DrawnLayer(stage.game, stage.backPicture), png)) {
        PrintErrorLine(QStringLiteral("ziglet-run: ") + CannotSave(png));
        return ExitUsage;
    }
    return ExitOk;
}

int RunCheck(const CheckRequest& request) {
    RunOptions options = ForTask(request.options, request.task);
    SolutionRun solution;
    if (request.solutionRun.isEmpty()) {
        solution = RunSolution(request.task, request.options, request.seed);
    } else if (!ReadSolutionRun(request.solutionRun, solution)) {
        PrintErrorLine(QStringLiteral("ziglet-run: cannot read the solution's run"));
        return ExitUsage;
    }
    if (!solution.failure.isEmpty()) {
        PrintErrorLine(QStringLiteral("ziglet-run: the task's solution fails: ") +
                       VisibleText(solution.failure));
        return ExitUsage;
    }
    const RunOutcome& expected = solution.outcome;
    // A game (keys or frames after the main program) is played for the solution's frames.
    const bool game = request.task.frames > 0 || !request.task.keys.empty();
    if (game) options.maxFrames = std::min(options.maxFrames, std::max(1LL, solution.frames));

    HeadlessRun program(options, request.programText);
    program.machine.rules.randomSeed = request.seed;
    if (!request.task.words.isEmpty())
        program.machine.rules.allowedWords = AllowedWordRows(request.task.words);
    program.Run();
    const QString budget = BudgetLine(program.host.budgetEnded(), options);
    if (!budget.isEmpty() && !game) PrintErrorLine(budget);
    RunOutcome got = OutcomeOf(program.machine);
    if (program.loadFailed()) got.backBuffer = QImage();  // it never drew, nor cleared the screen
    got.why = WhyFailed(program, solution.budgetEnded, game);
    got.failed = !got.why.isEmpty();

    const TaskVerdict verdict = JudgeTask(request.task, got, request.programText, expected);
    PrintLine(verdict.passed ? QStringLiteral("PASSED") : QStringLiteral("FAILED"));
    if (verdict.drawing)
        PrintLine(QStringLiteral("MATCHED: program %1, solution %2")
                      .arg(Percent(verdict.drawing->DrawnPercent()),
                           Percent(verdict.drawing->ExpectedPercent())));
    PrintLine(QStringLiteral("STARS: %1").arg(verdict.stars));
    PrintLine(QStringLiteral("REASON: ") + VisibleText(verdict.reason));

    if (!request.screen.isEmpty() && !program.loadFailed() &&
        !WritePngFile(program.machine.stage.game, request.screen)) {
        PrintErrorLine(QStringLiteral("ziglet-run: ") + CannotSave(request.screen));
        return ExitUsage;
    }
    if (!request.difference.isEmpty() && verdict.drawing &&
        !WritePngFile(verdict.drawing->difference, request.difference)) {
        PrintErrorLine(QStringLiteral("ziglet-run: ") + CannotSave(request.difference));
        return ExitUsage;
    }
    return verdict.passed ? ExitOk : ExitCheckFailed;
}

}  // namespace ziglet
