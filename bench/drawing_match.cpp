// A task's comparison of two drawings on the whole 800×600 screen: a square
// spiral of 40 lines against the same spiral a pixel away, as a check of the
// spiral task compares them after its two runs.
//   build/bench/bench_drawing_match --benchmark_repetitions=10
//   --benchmark_report_aggregates_only=true
#include "tasks/drawing_match.h"

#include <benchmark/benchmark.h>

#include <QPainter>

using namespace ziglet;

namespace {

QImage Spiral(int shift) {
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(0xFF203060);
    QPainter painter(&image);
    painter.setPen(QColor(Qt::yellow));
    QPoint at(400 + shift, 300);
    const QPoint steps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int i = 0; i < 40; ++i) {
        const QPoint next = at + steps[i % 4] * (5 * (i + 1));
        painter.drawLine(at, next);
        at = next;
    }
    return image;
}

void BM_CompareSpiral(benchmark::State& state) {
    QImage background(800, 600, QImage::Format_RGB32);
    background.fill(0xFF203060);
    const QImage a = Spiral(0), b = Spiral(1);
    for (auto _ : state) {
        const DrawingMatch match = CompareDrawings(a, background, b, background);
        benchmark::DoNotOptimize(match.drawnMatched);
    }
}
BENCHMARK(BM_CompareSpiral)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
