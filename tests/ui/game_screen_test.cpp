// The game screen paints at the display's pace, not the run's: a run that
// shows frames faster than the display refreshes gets one paint a refresh,
// and the last frame shown is always painted.
#include "ui/game_screen.h"

#include <QElapsedTimer>
#include <QtTest>

#include "ui/ui_test_main.h"

using namespace ziglet;

class GameScreenTest : public QObject {
    Q_OBJECT
private slots:
    void framesFasterThanTheDisplayArePaintedOnceARefresh();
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

ZIGLET_UI_TEST(GameScreenTest)
#include "game_screen_test.moc"
