// The workbench's host in the frame loop: waits that sleep until the deadline
// has passed instead of spinning through its last millisecond, frames that
// nothing changed left alone, any change composed, and at "Мгновенно" frames
// kept until the screen is about to show them, then composed as they were.
#include "ui/workbench_host.h"

#include <QtTest>
#include <functional>

#include "core/run_pace.h"
#include "drawing/compose.h"
#include "drawing/surface.h"
#include "drawing/text_output.h"
#include "drawing/turtle.h"
#include "ui/main_window.h"
#include "ui/ui_test_main.h"

using namespace ziglet;

class WorkbenchHostTest : public QObject {
    Q_OBJECT
private slots:
    void waitEndsPastTheDeadlineWithoutSpinning();
    void onlyChangedFramesAreComposed();
    void instantFramesWaitForTheScreenAndKeepTheirPixels();
};

void WorkbenchHostTest::waitEndsPastTheDeadlineWithoutSpinning() {
    MainWindow w;
    Host& host = w.host();
    // As the frame loop waits: until the tick count has passed the deadline.
    for (int wait : {0, 1, 5}) {
        const double deadline = host.TickCount() + wait;
        int calls = 0;
        while (host.TickCount() <= deadline) {
            host.WaitUntil(deadline);
            ++calls;
        }
        QVERIFY2(calls <= 3, qPrintable(QStringLiteral("%1 calls for %2 ms").arg(calls).arg(wait)));
    }
}

void WorkbenchHostTest::onlyChangedFramesAreComposed() {
    MainWindow w;
    Host& host = w.host();
    Machine& m = w.machine();
    PictureRow row;
    row.name = QStringLiteral("кот");
    row.file = QStringLiteral("кот.bmp");
    m.stage.pictures.push_back(row);
    m.stage.sprites.assign(2, QImage(8, 8, QImage::Format_RGB32));
    QVERIFY(host.FrameWanted());
    host.ShowFrame(m.stage.game);
    QVERIFY(!host.FrameWanted());
    host.ShowFrame(m.stage.game);
    QVERIFY(!host.FrameWanted());

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a dot on the back buffer",
         [&] { DrawDot(m.stage.backBuffer.ForDot(5, 5, 1), 5, 5, 0xFF, 1); }},
        {"a new back buffer",
         [&] { m.stage.backBuffer.Replace(m.stage.backBuffer.image().copy()); }},
        {"the turtle turned", [&] { m.stage.turtle.heading = 90; }},
        {"the turtle's row moved", [&] { m.stage.pictures[0].x = QStringLiteral("17"); }},
        {"the turtle moved with its pen up",
         [&] {
             m.stage.turtle.penDown = false;
             TurtleForward(m.stage, 30);  // its row is written only when drawn
         }},
        {"the turtle hidden", [&] { m.stage.pictures[0].visible = QStringLiteral("0"); }},
        {"a picture moved", [&] { m.stage.pictures[1].y = QStringLiteral("40"); }},
        {"a picture resized", [&] { m.stage.pictures[1].width = QStringLiteral("4"); }},
        {"a picture's file", [&] { m.stage.pictures[1].file = QStringLiteral("пёс.bmp"); }},
        {"a picture's image", [&] { m.stage.sprites[1].fill(Qt::red); }},
        {"a picture added", [&] { m.stage.pictures.push_back(PictureRow{}); }},
        {"the screen drawn on", [&] { m.stage.game.fill(Qt::black); }},
    };
    for (const auto& c : changes) {
        c.change();
        QVERIFY2(host.FrameWanted(), c.what);
        host.ShowFrame(m.stage.game);
        QVERIFY2(!host.FrameWanted(), c.what);
    }
}

void WorkbenchHostTest::instantFramesWaitForTheScreenAndKeepTheirPixels() {
    MainWindow w;
    WorkbenchHost& host = w.host();
    Machine& m = w.machine();
    // The turtle in its place, as a run begins.
    PictureRow& turtle = m.stage.pictures[0];
    turtle.file = QStringLiteral("turtle.bmp");
    turtle.x = QStringLiteral("388");
    turtle.y = QStringLiteral("288");
    turtle.width = turtle.height = QStringLiteral("24");
    turtle.visible = QStringLiteral("1");
    TurtleReset(m.stage);
    m.stage.backBuffer.Fill(Qt::black);
    SetRunSpeed(m, RunSpeed::Instant);

    // What the run does after a frame, before the screen is refreshed.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a thin line", [&] { TurtleForward(m.stage, 120); }},
        {"a wide line",
         [&] {
             TurtlePenWidth(m.stage, 5);
             TurtleTurnRight(m.stage, 60);
             TurtleForward(m.stage, 90);
             TurtlePenWidth(m.stage, 1);
         }},
        {"a dot", [&] { TurtleDot(m.stage, 50, 60); }},
        {"printed text", [&] { PrintText(m.stage, QStringLiteral("привет"), true, 30, 40); }},
        {"a new background", [&] { m.stage.backBuffer.Fill(Qt::darkBlue); }},
        {"the turtle turned and moved with its pen up",
         [&] {
             TurtlePenUp(m.stage);
             TurtleTurnLeft(m.stage, 35);
             TurtleForward(m.stage, 40);
             TurtlePenDown(m.stage);
         }},
    };
    for (const auto& c : changes) {
        // The frame as "Быстро" would compose it at this point.
        CopyBackBuffer(m.stage);
        DrawSprites(m.stage);
        const QImage expected = m.stage.game.copy();
        QVERIFY2(!host.FrameWanted(), c.what);
        host.ShowFrame(m.stage.game);
        m.stage.game.fill(Qt::green);  // what the screen showed before
        c.change();
        host.ComposeWaitingFrame();
        QVERIFY2(m.stage.game == expected, c.what);
    }

    // Back at "Быстро", a frame still waiting is composed before the next.
    CopyBackBuffer(m.stage);
    DrawSprites(m.stage);
    const QImage waiting = m.stage.game.copy();
    QVERIFY(!host.FrameWanted());
    host.ShowFrame(m.stage.game);
    m.stage.game.fill(Qt::green);
    SetRunSpeed(m, RunSpeed::Fast);
    QVERIFY(!host.FrameWanted());  // nothing changed since
    QVERIFY(m.stage.game == waiting);
    TurtleForward(m.stage, 10);
    QVERIFY(host.FrameWanted());
}

ZIGLET_UI_TEST(WorkbenchHostTest)
#include "workbench_host_test.moc"
