// What a task costs in the workbench, from the window's side: "Проверить" of
// the spiral task's solution, from the click to the verdict on the window's
// event loop (ziglet-run --check in a process of its own), and one target for
// the tab (ziglet-run --target, on a worker thread in the workbench).
//   QT_QPA_PLATFORM=offscreen build/bench/bench_ui_tasks
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTemporaryDir>

#include "tasks/task_file.h"
#include "ui/task_runner.h"
#include "ui_main.h"

using namespace ziglet;

namespace {

const QString Content = QStringLiteral(ZIGLET_ASSETS "/content");
const QString Spiral = Content + QStringLiteral("/Задания/06-спираль.txt");

void CheckFromClickToVerdict(benchmark::State& state) {
    Task task;
    if (!ReadTaskFile(Spiral, task).isEmpty()) return state.SkipWithError("no spiral task");
    TaskChecker checker(nullptr);
    QEventLoop loop;
    CheckReport report;
    QObject::connect(&checker, &TaskChecker::Finished, &loop, [&](const CheckReport& r) {
        report = r;
        loop.quit();
    });
    for (auto _ : state) {
        checker.Start(Spiral, task.solution, Content);
        loop.exec();
    }
    if (!report.passed) state.SkipWithError("the solution did not pass");
}
BENCHMARK(CheckFromClickToVerdict)->Unit(benchmark::kMillisecond)->UseRealTime();

void TargetForTheTab(benchmark::State& state) {
    for (auto _ : state)
        if (MakeTaskTarget(Spiral, Content).image.isNull()) return state.SkipWithError("no target");
}
BENCHMARK(TargetForTheTab)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The build's own runner, unless one is named.
    if (qEnvironmentVariableIsEmpty("ZIGLET_RUN")) qputenv("ZIGLET_RUN", ZIGLET_RUN);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
