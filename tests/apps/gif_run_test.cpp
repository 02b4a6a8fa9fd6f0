// ziglet-run --gif: the frames a run composes, timed by its own clock (here
// the pauses, which take no real time), read back as a browser would; the
// last frame is the screen --png writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct GifRun {
    QList<QImage> frames;
    QList<int> delays;  // milliseconds
    QImage png;
};

GifRun RunWithGif(const QTemporaryDir& dir, const QByteArray& program, const QStringList& options,
                  int exitCode = 0) {
    const QString path = dir.filePath(QStringLiteral("программа.txt"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(program);
    file.close();
    const QString gif = dir.filePath(QStringLiteral("кадры.gif"));
    const QString png = dir.filePath(QStringLiteral("экран.png"));
    QProcess runner;
    runner.start(
        QStringLiteral(ZIGLET_RUN),
        options + QStringList{QStringLiteral("--gif"), gif, QStringLiteral("--png"), png, path});
    EXPECT_TRUE(runner.waitForFinished(60000));
    EXPECT_EQ(runner.exitCode(), exitCode) << runner.readAllStandardError().toStdString();
    GifRun run;
    QImageReader reader(gif);
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        run.frames << frame.convertToFormat(QImage::Format_RGB32);
        run.delays << reader.nextImageDelay();
    }
    run.png = QImage(png).convertToFormat(QImage::Format_RGB32);
    return run;
}

TEST(RunnerGif, FramesAtTheRunsOwnClock) {
    QTemporaryDir dir;
    // Five steps a tenth of a second apart, then a second of frames after the
    // main program: the turtle is drawn only over the default background.
    const GifRun run = RunWithGif(dir, "повторить 5 {\r\nвперед 20\r\nпауза 100\r\n}\r\n",
                                  {QStringLiteral("--frames"), QStringLiteral("50")});
    ASSERT_EQ(run.frames.size(), 6);
    // The rounding of the clock's jumps carried: 4.1 s in all.
    EXPECT_EQ(run.delays, (QList<int>{100, 100, 100, 100, 110, 1050}));
    for (int i = 1; i < run.frames.size(); ++i) EXPECT_NE(run.frames[i], run.frames[i - 1]) << i;
    // The last frame is the last screen, its colours reduced.
    ASSERT_EQ(run.frames.last().size(), run.png.size());
    int different = 0;
    for (int y = 0; y < run.png.height(); ++y)
        for (int x = 0; x < run.png.width(); ++x) {
            const QRgb a = run.frames.last().pixel(x, y), b = run.png.pixel(x, y);
            different += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                             std::abs(qBlue(a) - qBlue(b)) >
                         48;
        }
    EXPECT_LT(different, run.png.width() * run.png.height() / 200);
}

TEST(RunnerGif, ARunBeyondItsFramesBudgetEndsTheAnimation) {
    QTemporaryDir dir;
    // A step and a frame every 100 ms of the run's clock: 40 frames are 4 s.
    const GifRun run = RunWithGif(dir, "повторить 1000 {\r\nвперед 1\r\nпауза 100\r\n}\r\n",
                                  {QStringLiteral("--max-frames"), QStringLiteral("40")}, 4);
    EXPECT_GE(run.frames.size(), 30);
    EXPECT_LE(run.frames.size(), 40);
    int total = 0;
    for (int delay : run.delays) total += delay;
    EXPECT_GE(total, 3900);
    EXPECT_LE(total, 4100);
}

}  // namespace
