// The game screen paints at the display's pace, not the run's: a run that
// shows frames faster than the display refreshes gets one paint a refresh,
// and the last frame shown is always painted; only what a frame changed is
// painted again.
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

ZIGLET_UI_TEST(GameScreenTest)
#include "game_screen_test.moc"
