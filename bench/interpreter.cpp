// Interpreter throughput in program lines per second: a keyboard event's body
// of assignments and turtle moves, run by event interpreter 1 with Turbo on,
// so that no line yields to the window (the key poll's path).
//   build/bench/bench_interpreter --benchmark_repetitions=10
//   --benchmark_report_aggregates_only=true
// items_per_second is lines per second.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "../tests/support/fake_host.h"
#include "drawing/turtle.h"
#include "interp/block_runner.h"
#include "interp/key_events.h"
#include "program/load.h"

using namespace ziglet;

namespace {

const char* const Program =
    "переменная шаг\r\n"
    "переменная угол\r\n"
    "переменная n\r\n"
    "событие нажата клавиша 38\r\n"
    "n = 1 - n\r\n"
    "шаг = 3 + n / 2\r\n"
    "вперед шаг\r\n"
    "угол = 360 / 7\r\n"
    "направо угол + 1\r\n"
    "назад шаг / 2\r\n"
    "налево угол\r\n"
    "вперед 2\r\n"
    "конец события\r\n";

// The machine as a run leaves it ready for its first frame, the program loaded.
struct LoadedRun {
    FakeHost host;
    Machine m{host};
    QTemporaryDir folder;  // backup.txt goes here

    LoadedRun() {
        host.folder = folder.path();
        host.text = QString::fromUtf8(Program);
        LoadProgram(m);
        m.stage.backBuffer.Fill(Qt::white);
        m.run.running = true;
        m.run.screenReady = true;
        TurtleReset(m.stage);
        ResetKeyEvents(m);
    }
    int BodyLines() const {
        return m.program.events[1].lastLine - m.program.events[1].firstLine + 1;
    }
};

void BM_EventBody(benchmark::State& state) {
    LoadedRun r;
    if (r.m.program.loadFailed || r.m.program.EventCount() != 1) {
        state.SkipWithError("the program did not load");
        return;
    }
    BlockRun body;
    body.firstLine = r.m.program.events[1].firstLine;
    body.lastLine = r.m.program.events[1].lastLine;
    body.passCount = 1;
    for (auto _ : state) {
        r.m.run.eventInterpreters[1].busy = true;
        RunBlock(r.m, body, 1);
    }
    if (!r.m.run.running) state.SkipWithError("the run stopped");
    state.SetItemsProcessed(state.iterations() * r.BodyLines());
}
BENCHMARK(BM_EventBody);

// The same body through the frame's key poll with the up arrow held: the
// poll over all key codes and the free interpreter's choice come on top.
void BM_PolledEvent(benchmark::State& state) {
    LoadedRun r;
    if (r.m.program.loadFailed) {
        state.SkipWithError("the program did not load");
        return;
    }
    WindowKeyDown(r.m, 38);
    for (auto _ : state) PollKeyEvents(r.m);
    if (!r.m.run.running) state.SkipWithError("the run stopped");
    state.SetItemsProcessed(state.iterations() * r.BodyLines());
}
BENCHMARK(BM_PolledEvent);

}  // namespace

BENCHMARK_MAIN();
