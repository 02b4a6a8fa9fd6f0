// Writing ziglet-run's last screen as PNG: its own writer against Qt's
// default one, on the default background with a drawing over it.
//   build/bench/bench_png_file --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// The screen should be written in under 10 ms.
#include "png_file.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <cmath>

#include "../tests/support/fake_host.h"

using namespace ziglet;

namespace {

// The default background and a spiral of thin lines, as a typical run leaves it.
QImage Screen() {
    FakeHost host;
    Machine m(host);
    QImage screen = m.stage.background.copy();
    QPainter painter(&screen);
    painter.setPen(QColor(0, 0, 255));
    QPointF at(400, 300);
    double heading = 0;
    for (int i = 1; i <= 2000; ++i) {
        const QPointF next = at + QPointF(std::sin(heading), -std::cos(heading)) * (1 + i / 80.0);
        painter.drawLine(at, next);
        at = next;
        heading += 89 * M_PI / 180;
    }
    return screen;
}

void BM_ScreenPng(benchmark::State& state) {
    const QImage screen = Screen();
    qsizetype size = 0;
    for (auto _ : state) size = ScreenPng(screen).size();
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_ScreenPng)->Unit(benchmark::kMillisecond);

void BM_QtDefaultPng(benchmark::State& state) {
    const QImage screen = Screen();
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        screen.save(&buffer, "PNG");
        size = bytes.size();
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_QtDefaultPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
