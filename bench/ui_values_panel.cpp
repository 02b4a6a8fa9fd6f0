// A run at Быстро in the workbench with 3000 declared variables, the panel
// "Значения" closed and open: the open panel reads every value ten times a
// second and repaints the rows in view, and should slow the run by less
// than 5 %. The run is the window's own, offscreen, ended when its main
// program is over.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_ui_values_panel
//       --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTimer>

#include "../tests/ui/mouse_release.h"
#include "core/stop.h"
#include "run/run.h"
#include "ui/graphic_button.h"
#include "ui/main_window.h"
#include "ui/values_panel.h"
#include "ui/watch_control.h"
#include "ui_main.h"

using namespace ziglet;

namespace {

constexpr int Variables = 3000;

// Every variable declared, one of them counted in a loop that also moves the turtle.
QString Program() {
    QString text;
    for (int i = 1; i <= Variables; ++i) text += QStringLiteral("переменная v%1\r\n").arg(i);
    text += QStringLiteral("повторить 12000 {\r\nv1 = v1 + 1\r\nвперед 1\r\nнаправо 1\r\n}\r\n");
    return text;
}

void RunFast(benchmark::State& state) {
    const bool panelOpen = state.range(0) != 0;
    QTemporaryDir folder;
    MainWindow window;
    window.host().setProgramFolder(folder.path());
    window.show();
    window.host().SetEditorText(Program());
    Machine& m = window.machine();
    if (panelOpen) Release(window.watchControl()->valuesButton());
    // The window's run goes on until Esc; here it ends with its main program.
    QTimer end;
    QObject::connect(&end, &QTimer::timeout, [&] {
        if (m.run.running && m.pace.mainDone) StopRun(m);
    });
    end.start(1);
    for (auto _ : state) {
        window.host().RunStarting();
        StartRun(m);
    }
    if (panelOpen && window.watchControl()->valuesPanel()->model().values().size() < Variables)
        state.SkipWithError("the panel did not show the values");
}
BENCHMARK(RunFast)->Arg(0)->Arg(1)->ArgName("panel")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

ZIGLET_UI_BENCHMARK_MAIN()
