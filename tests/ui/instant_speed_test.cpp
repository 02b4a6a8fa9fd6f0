// "Мгновенно": the fifth speed, which composes a frame only when the game
// screen is about to show it. Its button leads the row, a run starts at once,
// the screen ends with the pixels "Быстро" gives, and held keys still run
// their events at every frame.
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "core/run_pace.h"
#include "drawing/compose.h"
#include "mouse_release.h"
#include "ui/art.h"
#include "ui/game_screen.h"
#include "ui/graphic_button.h"
#include "ui/main_window.h"
#include "ui/speed_control.h"
#include "ui/ui_test_main.h"

using namespace ziglet;

namespace {

// Thin and wide lines, turns, a dot, printed text and a new colour: every
// way a run changes the back buffer between frames.
const char* const Drawing =
    "переменная i\r\n"
    "повторить 36 {\r\n"
    "вперед 150\r\n"
    "направо 170\r\n"
    "}\r\n"
    "перо 4\r\n"
    "цвет 12\r\n"
    "налево 30\r\n"
    "вперед 80\r\n"
    "точка 100, 100\r\n"
    "пиши 20, 20, \"готово\"\r\n"
    "перо 1\r\n"
    "повторять для i = 1 до 200 {\r\n"
    "вперед i / 50\r\n"
    "направо 89\r\n"
    "}";

}  // namespace

class InstantSpeedTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void buttonLeadsTheRowAndStartsTheRunAtOnce();
    void runEndsWithTheSamePixelsAsAtFast();
    void heldKeysRunTheirEventsAndAreShown();

private:
    Machine& m() { return w_->machine(); }
    SpeedControl* speeds() { return w_->speedControl(); }
    // Runs the program at the speed; `whileRunning` is called every
    // millisecond of the run until it returns true, and Esc then ends it.
    void RunUntil(RunSpeed speed, const QString& program,
                  const std::function<bool()>& whileRunning);
    // The game screen as it paints itself, without its buttons.
    QImage Shown();

    QTemporaryDir* folder_ = nullptr;
    MainWindow* w_ = nullptr;
};

void InstantSpeedTest::init() {
    folder_ = new QTemporaryDir;
    w_ = new MainWindow;
    w_->host().setProgramFolder(folder_->path());
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
}

void InstantSpeedTest::cleanup() {
    delete w_;
    delete folder_;
}

void InstantSpeedTest::RunUntil(RunSpeed speed, const QString& program,
                                const std::function<bool()>& whileRunning) {
    Release(speeds()->speedButton(speed));
    QCOMPARE(m().pace.speed, speed);
    w_->host().SetEditorText(program);
    bool done = false;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (done || !m().run.running || !whileRunning()) return;
        done = true;
        QTest::keyClick(w_->windowHandle(), Qt::Key_Escape);
    });
    watch.start(1);
    w_->RequestRun();
    QTRY_VERIFY_WITH_TIMEOUT(done && !m().run.running, 15000);
}

QImage InstantSpeedTest::Shown() {
    GameScreen* screen = w_->gameScreen();
    QImage image(screen->size(), QImage::Format_RGB32);
    screen->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

void InstantSpeedTest::buttonLeadsTheRowAndStartsTheRunAtOnce() {
    GraphicButton* instant = speeds()->speedButton(RunSpeed::Instant);
    GraphicButton* fast = speeds()->speedButton(RunSpeed::Fast);
    QCOMPARE(instant->toolTip(), QStringLiteral(" Мгновенно: сразу показать готовый рисунок "));
    QCOMPARE(instant->y(), fast->y());
    QCOMPARE(instant->x() + (speeds()->speedButton(RunSpeed::Medium)->x() - fast->x()), fast->x());
    // "Быстро" is the speed a workbench starts with.
    QCOMPARE(m().pace.speed, RunSpeed::Fast);
    const struct {
        RunSpeed speed;
        const char* art;
        int delay;  // from the Run command to the start, ms
    } speedsAndArt[] = {{RunSpeed::Instant, "speed_instant", 0},
                        {RunSpeed::Fast, "speed_fast", 150},
                        {RunSpeed::Medium, "speed_medium", 150},
                        {RunSpeed::Slow, "speed_slow", 150},
                        {RunSpeed::Steps, "speed_steps", 150}};
    for (const auto& chosen : speedsAndArt) {
        Release(speeds()->speedButton(chosen.speed));
        QCOMPARE(m().pace.speed, chosen.speed);
        // Only the chosen button is lit.
        for (const auto& other : speedsAndArt)
            QCOMPARE(speeds()->speedButton(other.speed)->pictureUp().toImage(),
                     UiArt(QLatin1String(other.art) + (other.speed == chosen.speed
                                                           ? QStringLiteral("_on_up")
                                                           : QStringLiteral("_up")))
                         .toImage());
        w_->RequestRun();
        QCOMPARE(w_->runDelay().interval(), chosen.delay);
        w_->runDelay().stop();
    }
}

void InstantSpeedTest::runEndsWithTheSamePixelsAsAtFast() {
    QImage shown[2];
    for (RunSpeed speed : {RunSpeed::Fast, RunSpeed::Instant}) {
        long long framesAtEnd = -1;
        RunUntil(speed, QString::fromUtf8(Drawing), [&] {
            if (!m().pace.mainDone) return false;
            if (framesAtEnd < 0) framesAtEnd = m().run.framesComposed;
            // A few frames of the frame loop after the main program.
            if (m().run.framesComposed < framesAtEnd + 3) return false;
            shown[speed == RunSpeed::Instant] = Shown();
            return true;
        });
    }
    QVERIFY(!shown[0].isNull());
    QCOMPARE(shown[0].size(), QSize(ScreenWidth, ScreenHeight));
    QVERIFY(shown[1] == shown[0]);
}

void InstantSpeedTest::heldKeysRunTheirEventsAndAreShown() {
    const QString program = QStringLiteral(
        "переменная n\r\n"
        "вперед 10\r\n"
        "событие нажата клавиша 38\r\n"
        "n = n + 1\r\n"
        "вперед 1\r\n"
        "конец события");
    auto counter = [this] { return m().run.variables[1].value.trimmed().toInt(); };
    bool pressed = false, released = false;
    long long framesAtRelease = 0;
    QImage shown, composed;
    RunUntil(RunSpeed::Instant, program, [&] {
        if (!m().pace.mainDone) return false;
        if (!pressed) {
            QTest::keyPress(w_->windowHandle(), Qt::Key_Up);
            pressed = true;
        } else if (!released && counter() > 10) {
            QTest::keyRelease(w_->windowHandle(), Qt::Key_Up);
            released = true;
            framesAtRelease = m().run.framesComposed;
        } else if (released && m().run.framesComposed > framesAtRelease + 2) {
            // The screen shows where the events moved the turtle: the frame
            // composed now, from the machine as it is.
            shown = Shown();
            CopyBackBuffer(m().stage);
            DrawSprites(m().stage);
            composed = m().stage.game.copy();
            return true;
        }
        return false;
    });
    QVERIFY(counter() > 10);
    QCOMPARE(m().stage.turtle.y, 290.0 - counter());
    QVERIFY(!shown.isNull());
    QVERIFY(shown == composed);
}

ZIGLET_UI_TEST(InstantSpeedTest)
#include "instant_speed_test.moc"
