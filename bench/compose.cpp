// One composed frame (the turtle and ten visible 64 by 64 pictures over the
// back buffer) against a plain copy of the same 800 x 600 x 4 bytes.
//   build/bench/bench_compose --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// The frame should cost at most three times the copy.
#include "drawing/compose.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "../tests/support/fake_host.h"
#include "core/numbers.h"
#include "interp/frame.h"

using namespace ziglet;

namespace {

constexpr size_t FrameBytes = size_t(ScreenWidth) * ScreenHeight * 4;

void BM_CopyScreen(benchmark::State& state) {
    std::vector<unsigned char> from(FrameBytes, 0x21), to(FrameBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), FrameBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(FrameBytes));
}
BENCHMARK(BM_CopyScreen);

void BM_ComposeFrame(benchmark::State& state) {
    FakeHost host;
    Machine m(host);
    m.stage.backBuffer.Replace(m.stage.background.copy());
    PictureRow& turtle = m.stage.pictures[0];
    turtle.file = QStringLiteral("turtle.bmp");
    turtle.x = QStringLiteral("458.710678118655");  // positions as moves leave them
    turtle.y = QStringLiteral("276.710678118655");
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(qRgb(0x40, 0x80, 0x20));
    m.stage.sprites.assign(1, QImage());
    for (int i = 1; i <= 10; ++i) {
        PictureRow row;
        row.name = QStringLiteral("p%1").arg(i);
        row.file = QStringLiteral("p.bmp");
        row.x = TrimmedNumberText(70.25 * i + 0.123456789);
        row.y = TrimmedNumberText(40.5 * i + 0.987654321);
        row.width = row.height = QStringLiteral("64");
        m.stage.pictures.push_back(row);
        m.stage.sprites.push_back(image);
    }
    m.run.screenReady = true;
    double heading = 0;
    for (auto _ : state) {
        m.stage.turtle.heading = heading;
        heading = heading >= 350 ? 0 : heading + 10;
        ComposeFrame(m);
        benchmark::DoNotOptimize(m.stage.game.constBits());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(FrameBytes));
}
BENCHMARK(BM_ComposeFrame);

}  // namespace

BENCHMARK_MAIN();
