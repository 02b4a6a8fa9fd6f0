// The game screen paints at the display's pace, not the run's: a run that
// shows frames faster than the display refreshes gets one paint a refresh,
// and the last frame shown is always painted; only what a frame changed is
// painted again. Scaled for a projector, its pixels stay whole, never blurred.
#include "ui/game_screen.h"

#include <QElapsedTimer>
#include <QtTest>
#include <functional>

#include "ui/ui_test_main.h"

using namespace ziglet;

class GameScreenTest : public QObject {
    Q_OBJECT
private slots:
    void framesFasterThanTheDisplayArePaintedOnceARefresh();
    void onlyTheChangedAreaIsPainted();
    void scaledPixelsStayWhole_data();
    void scaledPixelsStayWhole();
};

void GameScreenTest::framesFasterThanTheDisplayArePaintedOnceARefresh() {
    QWidget window;
    window.resize(800, 600);
    GameScreen screen(&window);
    screen.Prepare(800, 600);
    QImage frame(800, 600, QImage::Format_RGB32);
    frame.fill(Qt::black);
    screen.show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);

    // A frame a loop pass, with the messages a run processes between them.
    const int before = screen.paintCount();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3000; ++i) {
        frame.setPixel(i % 800, 300, 0xFFFFFF);
        screen.ShowImage(&frame);
        QCoreApplication::processEvents();
    }
    const qint64 elapsed = clock.elapsed();
    const int painted = screen.paintCount() - before;
    // At most one paint each refresh (240 Hz at the most), and one to start.
    QVERIFY2(painted <= elapsed / 4 + 2,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(painted).arg(elapsed)));

    // The last frame is painted even when nothing follows it.
    const int settled = screen.paintCount();
    screen.ShowImage(&frame);
    QTRY_VERIFY(screen.paintCount() > settled);
}

void GameScreenTest::onlyTheChangedAreaIsPainted() {
    QWidget window;
    window.resize(800, 600);
    GameScreen screen(&window);
    screen.Prepare(800, 600);
    QImage frame(800, 600, QImage::Format_RGB32), other = frame;
    frame.fill(Qt::black);
    other.fill(Qt::blue);
    screen.show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    screen.ShowImage(&frame);
    QTRY_COMPARE(screen.lastPaintedArea(), QRect(0, 0, 800, 600));

    const auto paintedAfter = [&](const std::function<void()>& show) {
        // Past the refresh and any paint of the window's showing still to come
        // (late on a loaded machine), so that the next frame is painted at once, alone.
        int before = 0;
        do {
            before = screen.paintCount();
            QTest::qWait(30);
        } while (screen.paintCount() != before);
        show();
        return QTest::qWaitFor([&] { return screen.paintCount() > before; })
                   ? screen.lastPaintedArea()
                   : QRect();
    };
    QCOMPARE(paintedAfter([&] { screen.ShowImage(&frame, QRect(10, 20, 5, 5)); }),
             QRect(10, 20, 5, 5));
    // Frames that come between two paints: what either changed.
    QCOMPARE(paintedAfter([&] {
                 screen.ShowImage(&frame, QRect(10, 20, 5, 5));
                 screen.ShowImage(&frame, QRect(100, 200, 5, 5));
                 screen.ShowImage(&frame, QRect(50, 50, 1, 1));
             }),
             QRect(10, 20, 95, 185));
    // Another image is painted whole; a frame that changed nothing is not painted.
    QCOMPARE(paintedAfter([&] { screen.ShowImage(&other, QRect(1, 1, 1, 1)); }),
             QRect(0, 0, 800, 600));
    const int before = screen.paintCount();
    screen.ShowImage(&other, QRect());
    QTest::qWait(50);
    QCOMPARE(screen.paintCount(), before);
}

void GameScreenTest::scaledPixelsStayWhole_data() {
    QTest::addColumn<double>("ratio");
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

// A frame of black and white pixels in turn, painted at the window's scale:
// every pixel on the display is black or white (a blur would make greys), at
// 200 % each a square of four.
void GameScreenTest::scaledPixelsStayWhole() {
    QFETCH(double, ratio);
    QWidget window;
    window.resize(800, 600);
    GameScreen screen(&window);
    screen.Prepare(800, 600);
    QImage frame(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) frame.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000);
    screen.ShowImage(&frame);
    screen.show();

    QImage shown(QSize(800, 600) * ratio, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    // The frame alone, without the buttons over it.
    screen.render(&shown, {}, {}, QWidget::DrawWindowBackground);
    const QSize size = shown.size();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y) | 0xFF000000;
            if (pixel != 0xFFFFFFFF && pixel != 0xFF000000)
                QFAIL(qPrintable(QStringLiteral("a blend at %1,%2").arg(x).arg(y)));
            if (ratio == 2.0 && pixel != frame.pixel(x / 2, y / 2))
                QFAIL(qPrintable(QStringLiteral("not the frame's pixel at %1,%2").arg(x).arg(y)));
        }
}

ZIGLET_UI_TEST(GameScreenTest)
#include "game_screen_test.moc"
