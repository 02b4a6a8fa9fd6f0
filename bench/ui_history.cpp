// What the history costs. On the window's thread, at a run's start: deciding
// whether the text is new and handing it to the writer (RunStarting), which
// must stay far below a millisecond. On the writer's thread: the run's last
// screen made small (SmallScreen), one version of a long program written into
// a full history of 200 and the history thinned (Write + Thin), and the count
// of changed lines between two long programs.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_ui_history
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "ui/changed_lines.h"
#include "ui/history_store.h"
#include "ui/main_window.h"
#include "ui/program_history.h"
#include "ui/small_screen.h"
#include "ui/workbench_dialogs.h"
#include "ui_main.h"

using namespace ziglet;

namespace {

// A program of `lines` lines, the `variant` changing every seventh.
QString Program(int lines, int variant) {
    QString text;
    for (int i = 0; i < lines; ++i)
        text += i % 7 == 0 ? QStringLiteral("вперед %1\r\n").arg(i + variant)
                           : QStringLiteral("направо %1\r\n").arg(i);
    return text;
}

void RunStartingOnTheWindow(benchmark::State& state) {
    QTemporaryDir folder;
    MainWindow window;
    window.host().setProgramFolder(folder.path());
    ProgramHistory& history = *window.dialogs()->history();
    const QString texts[2] = {Program(2000, 0), Program(2000, 1)};
    int n = 0;
    for (auto _ : state) history.RunStarting(texts[++n % 2]);
    history.WaitForWrites();
}
// A fixed count: the writer is left hundreds of versions behind, written after the timing.
BENCHMARK(RunStartingOnTheWindow)->Iterations(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

void WriteIntoFullHistory(benchmark::State& state) {
    QTemporaryDir folder;
    HistoryStore store(folder.filePath(QStringLiteral("x")));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    HistoryVersion version;
    version.text = Program(2000, 0);
    version.picture =
        QImage(ProgramHistory::PictureWidth, ProgramHistory::PictureHeight, QImage::Format_RGB32);
    version.picture.fill(Qt::darkBlue);
    for (int i = 0; i < 200; ++i) {
        version.time = now.addSecs(-60 * (200 - i));
        QString path;
        store.Write(version, &path);
    }
    int n = 0;
    for (auto _ : state) {
        version.time = now.addMSecs(++n);
        QString path;
        store.Write(version, &path);
        store.Thin(now);
    }
}
BENCHMARK(WriteIntoFullHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

void SmallScreenAtARunsEnd(benchmark::State& state) {
    QImage screen(800, 600, QImage::Format_RGB32);
    screen.fill(qRgb(10, 10, 20));
    for (int x = 0; x < 800; ++x) screen.setPixel(x, (x * 3) % 600, qRgb(0, 0, 255));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SmallScreen(screen, ProgramHistory::PictureWidth, ProgramHistory::PictureHeight));
}
BENCHMARK(SmallScreenAtARunsEnd)->Unit(benchmark::kMillisecond);

void ChangedLinesOfLongPrograms(benchmark::State& state) {
    const QString before = Program(int(state.range(0)), 0), after = Program(int(state.range(0)), 1);
    for (auto _ : state) benchmark::DoNotOptimize(ChangedLines(before, after));
}
BENCHMARK(ChangedLinesOfLongPrograms)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

ZIGLET_UI_BENCHMARK_MAIN()
