// Animations: the time to encode a frame, and the size of a 30-second
// recording at 25 frames a second (the counter "MB for 30 s"), for a picture
// moving over a photograph and for a screen that changes everywhere (which
// the size bound slows to a few frames a second).
//   build/bench/bench_gif_file
#include "platform/gif_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/gif_recording.h"

using namespace ziglet;

namespace {

QImage Background() {
    QImage photo(QStringLiteral(ZIGLET_ASSETS "/content/Фоны/01.jpg"));
    if (photo.isNull()) {
        photo = QImage(800, 600, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
    }
    return photo.scaled(800, 600).convertToFormat(QImage::Format_RGB32);
}

QImage Sprite() {
    QImage sprite(QStringLiteral(ZIGLET_ASSETS "/turtle.png"));
    return sprite.isNull() ? QImage(48, 48, QImage::Format_ARGB32) : sprite.copy(0, 0, 48, 48);
}

// Frame `i`: the sprite crossing the photograph in a wave.
QImage MovingPicture(const QImage& background, const QImage& sprite, int i) {
    QImage frame = background.copy();
    QPainter p(&frame);
    p.drawImage(QPoint(i % 750, 260 + int(120 * std::sin(i / 20.0))), sprite.scaled(96, 96));
    return frame;
}

// Frame `i`: the photograph scrolled, every pixel new.
QImage Scrolling(const QImage& background, const QImage&, int i) {
    QImage frame(background.size(), QImage::Format_RGB32);
    QPainter p(&frame);
    const int x = (i * 7) % background.width();
    p.drawImage(-x, 0, background);
    p.drawImage(background.width() - x, 0, background);
    return frame;
}

// 30 s at 25 frames a second, through the recording as the workbench makes
// it (frames 40 ms apart, the size bound kept): the time a frame written
// (drawing the frame included) and the file's size.
template <QImage (*Make)(const QImage&, const QImage&, int)>
void Encode(benchmark::State& state) {
    const QImage background = Background(), sprite = Sprite();
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("a.gif")));
    qint64 size = 0;
    int written = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        GifFile gif(path, 800, 600);
        GifRecording recording([&](const QImage& frame, int cs) { return gif.Write(frame, cs); },
                               [&] { return double(gif.size()); });
        for (int i = 0; i < 750; ++i) recording.Add(Make(background, sprite, i), i * 40.0);
        recording.Finish(750 * 40.0);
        gif.Commit();
        size = QFileInfo(QFile::decodeName(path)).size();
        written += recording.framesWritten();
    }
    const std::chrono::duration<double, std::milli> spent =
        std::chrono::steady_clock::now() - start;
    state.counters["ms a frame"] = spent.count() / written;
    state.counters["frames"] = double(written) / double(state.iterations());
    state.counters["MB for 30 s"] = double(size) / 1e6;
}

BENCHMARK(Encode<MovingPicture>)
    ->Name("moving picture")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(Encode<Scrolling>)
    ->Name("whole screen scrolling")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
