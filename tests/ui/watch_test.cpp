// Watching a run in the workbench, by its own clock: the speeds, pause and
// step on the game screen, the strip with the next line (on the screen only),
// and the mark beside the line numbers where the run stopped.
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "core/run_pace.h"
#include "mouse_release.h"
#include "ui/art.h"
#include "ui/code_panel.h"
#include "ui/game_screen.h"
#include "ui/graphic_button.h"
#include "ui/line_strip.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/speed_control.h"
#include "ui/ui_test_main.h"
#include "ui/watch_control.h"

using namespace ziglet;

namespace {

const QString Square = QStringLiteral("повторить 4 {\r\nвперед 100\r\nнаправо 90\r\n}");
constexpr int SquareLines = 13;  // the header once, three lines a pass

// One move of the child's: done as soon as `ready` holds. The run is inside
// the engine's waits meanwhile, so a move acts and returns at once.
struct Move {
    std::function<bool()> ready;
    std::function<void()> act;
};

}  // namespace

class WatchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void squareTakesItsTimeAtEachSpeed();
    void pauseStepAndEscWhilePaused();
    void stripIsOnTheScreenOnly();
    void stripMakesWayForTheTurtleAndPictures();
    void errorLineMarkedInRed_data();
    void errorLineMarkedInRed();

private:
    // Runs the program and makes the moves in turn, watched every millisecond
    // by the workbench's clock; the last move ends the run.
    void Play(const QString& program, const std::vector<Move>& moves);
    void Esc() { QTest::keyClick(w_->windowHandle(), Qt::Key_Escape); }
    double Now() { return w_->host().TickCount(); }
    // The next line as the screen shows it: in the strip, or in the program's
    // text beside the drawing at the slower speeds.
    QString Strip() const {
        const CodePanel* code = w_->watchControl()->codePanel();
        return code->isVisible() ? code->nextLineText() : w_->gameScreen()->lineStripText();
    }
    QTemporaryDir* folder_ = nullptr;
    MainWindow* w_ = nullptr;
    Machine& m() { return w_->machine(); }
};

void WatchTest::init() {
    folder_ = new QTemporaryDir;
    w_ = new MainWindow;
    w_->host().setProgramFolder(folder_->path());
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
}

void WatchTest::cleanup() {
    delete w_;
    delete folder_;
}

void WatchTest::Play(const QString& program, const std::vector<Move>& moves) {
    w_->host().SetEditorText(program);
    size_t next = 0;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (next < moves.size() && m().run.running && moves[next].ready()) moves[next++].act();
    });
    watch.start(1);
    w_->RequestRun();
    QTRY_VERIFY_WITH_TIMEOUT(next == moves.size() && !m().run.running, 15000);
}

void WatchTest::squareTakesItsTimeAtEachSpeed() {
    const char* art[] = {"speed_fast", "speed_medium", "speed_slow"};
    for (RunSpeed speed : {RunSpeed::Medium, RunSpeed::Slow, RunSpeed::Fast}) {
        Release(w_->speedControl()->speedButton(speed));
        double began = 0, ended = 0;
        Play(Square, {{[] { return true; }, [&] { began = Now(); }},
                      {[&] { return m().pace.mainDone; },
                       [&] {
                           ended = Now();
                           Esc();
                       }}});
        // "Быстро" takes what the computer takes. The exact beat is the engine
        // test's (a virtual clock); here a busy machine may only make it late.
        const double expected = SquareLines * LinePeriod(speed);
        if (speed != RunSpeed::Fast)
            QVERIFY2(
                ended - began >= expected - FramePeriod && ended - began <= expected + 1000,
                qPrintable(QStringLiteral("%1 ms, %2 expected").arg(ended - began).arg(expected)));
        QVERIFY(qAbs(m().stage.turtle.y - 300) < 1e-3);
        // The speed holds for the next run, and its button shows it.
        QCOMPARE(m().pace.speed, speed);
        QCOMPARE(w_->speedControl()->speedButton(speed)->pictureUp().toImage(),
                 UiArt(QLatin1String(art[int(speed)]) + QStringLiteral("_on_up")).toImage());
    }
}

void WatchTest::pauseStepAndEscWhilePaused() {
    Release(w_->speedControl()->speedButton(RunSpeed::Steps));
    // A held key counts in every frame; the main program moves the turtle.
    const QString program = QStringLiteral(
        "переменная n\r\n"
        "вперед 10\r\n"
        "вперед 10\r\n"
        "событие нажата клавиша 38\r\n"
        "n = n + 1\r\n"
        "конец события");
    auto counter = [this] { return m().run.variables[1].value.toInt(); };
    GraphicButton* step = w_->speedControl()->stepButton();
    double pressed = 0;
    std::vector<Move> moves = {// "По шагам" begins paused before the first line.
                               {[&] { return Strip() == QStringLiteral("1: переменная n"); },
                                [&] {
                                    QVERIFY(m().pace.paused);
                                    QTest::keyPress(w_->windowHandle(), Qt::Key_Up);
                                    pressed = Now();
                                }},
                               {[&] { return Now() > pressed + 300; },
                                [&] {
                                    QVERIFY2(counter() > 5, "keyboard events run while paused");
                                    QCOMPARE(m().stage.turtle.y, 300.0);
                                    QCOMPARE(Strip(), QStringLiteral("1: переменная n"));
                                    Release(step);
                                }}};
    // Each step runs exactly one line.
    const struct {
        const char* strip;
        double y;
    } lines[] = {
        {"2: вперед 10", 300}, {"3: вперед 10", 290}, {"4: событие нажата клавиша 38", 280}};
    for (const auto& line : lines)
        moves.push_back({[&] { return Strip() == QString::fromUtf8(line.strip); },
                         [&, last = &line == &lines[2]] {
                             QCOMPARE(m().stage.turtle.y, line.y);
                             QVERIFY(m().pace.paused);
                             if (!last) Release(step);
                         }});
    // Esc while paused: the run is over when the key has been handled.
    moves.push_back({[] { return true; },
                     [&] {
                         Esc();
                         QTest::keyRelease(w_->windowHandle(), Qt::Key_Up);
                         QVERIFY(!m().run.running);
                     }});
    Play(program, moves);
    QVERIFY(!w_->gameScreen()->isVisible());
    // The last line that ran is marked, not in red, and the caret stays at the start.
    ProgramEditor* editor = w_->editor();
    QCOMPARE(editor->stopLine(), 3);
    QVERIFY(!editor->stopLineIsError());
    QCOMPARE(w_->host().EditorCaret(), 0);
    // The next run clears the mark; "По шагам" let go goes on at the slow pace.
    Play(program, {{[&] { return m().pace.paused; },
                    [&] {
                        QCOMPARE(editor->stopLine(), 0);
                        Release(w_->speedControl()->pauseButton());
                    }},
                   {[&] { return m().pace.mainDone; }, [&] { Esc(); }}});
    QCOMPARE(editor->stopLine(), 4);
    // A change of the text clears it too.
    QTest::keyClick(editor, Qt::Key_X);
    QCOMPARE(editor->stopLine(), 0);
}

void WatchTest::stripIsOnTheScreenOnly() {
    Release(w_->speedControl()->speedButton(RunSpeed::Steps));
    const QRect strip = LineStripRect(QSize(ScreenWidth, ScreenHeight));
    QImage shown, game, back;
    Play(QStringLiteral("вперед 10\r\nвперед 10"),
         {{[&] { return Strip() == QStringLiteral("1: вперед 10"); },
           [&] {
               shown = w_->gameScreen()->grab().toImage().convertToFormat(QImage::Format_RGB32);
               game = m().stage.game.copy(strip);
               back = m().stage.backBuffer.image().copy(strip);
               Release(w_->gameScreen()->snapshotButton());
               Esc();
           }}});
    const QDir snapshots(folder_->path() + QStringLiteral("/Снимки"));
    const QStringList files = snapshots.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QImage saved(snapshots.filePath(files[0]));
    QCOMPARE(shown.size(), QSize(ScreenWidth, ScreenHeight));
    QVERIFY(shown.copy(strip) != game);
    QCOMPARE(game, back);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32).copy(strip), game);
}

// The strip goes to the top while the turtle or a visible picture is under
// it at the bottom, and comes back when they have gone.
void WatchTest::stripMakesWayForTheTurtleAndPictures() {
    QDir(folder_->path()).mkdir(QStringLiteral("Картинки"));
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(folder_->path() + QStringLiteral("/Картинки/кот.bmp")));
    Release(w_->speedControl()->speedButton(RunSpeed::Steps));
    GraphicButton* step = w_->speedControl()->stepButton();
    const struct {
        const char* strip;  // the line ahead, after the lines above it ran
        StripEdge edge;
    } lines[] = {
        {"3: место 400, 590", StripEdge::Bottom},
        {"4: место 400, 300", StripEdge::Top},  // the turtle at the bottom
        {"5: кот.место 0, 550", StripEdge::Bottom},
        {"6: спрятать кот", StripEdge::Top},  // the picture at the bottom
        {"7: вперед 0", StripEdge::Bottom},
    };
    std::vector<Move> moves;
    for (const auto& line : lines)
        moves.push_back({[&] { return Strip() == QString::fromUtf8(line.strip); },
                         [&, last = &line == &lines[std::size(lines) - 1]] {
                             QCOMPARE(w_->gameScreen()->lineStripEdge(), line.edge);
                             if (last)
                                 Esc();
                             else
                                 Release(step);
                         }});
    // Stepped past the declaration and the picture's file first.
    moves.insert(moves.begin(), {[&] { return Strip().startsWith(QStringLiteral("2:")); },
                                 [&] { Release(step); }});
    moves.insert(moves.begin(), {[&] { return Strip().startsWith(QStringLiteral("1:")); },
                                 [&] { Release(step); }});
    // The program's text beside the drawing closed: the strip shows the line at once.
    CodePanel* code = w_->watchControl()->codePanel();
    moves.insert(moves.begin(), {[&] { return code->isVisible(); },
                                 [&] {
                                     code->closeButton()->click();
                                     QCOMPARE(w_->gameScreen()->lineStripText(),
                                              QStringLiteral("1: картинка кот"));
                                 }});
    Play(QStringLiteral("картинка кот\r\nкот = кот.bmp\r\nместо 400, 590\r\n"
                        "место 400, 300\r\nкот.место 0, 550\r\nспрятать кот\r\nвперед 0"),
         moves);
}

// Every error marks its line red, whichever part found it: a command, the
// expression evaluator, the load pass before any run.
void WatchTest::errorLineMarkedInRed_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("command") << QStringLiteral("чепуха");
    QTest::newRow("print expression") << QStringLiteral("пиши 1/0");
    QTest::newRow("move expression") << QStringLiteral("вперед 5/0");
    QTest::newRow("load pass") << QStringLiteral("переменная 1x");
}

void WatchTest::errorLineMarkedInRed() {
    QFETCH(QString, line);
    w_->host().SetEditorText(QStringLiteral("вперед 10\r\n") + line +
                             QStringLiteral("\r\nвперед 10"));
    w_->RequestRun();
    QTRY_VERIFY(w_->messagePanel()->isVisible());
    QVERIFY(!m().run.running);
    QCOMPARE(w_->editor()->stopLine(), 2);
    QVERIFY(w_->editor()->stopLineIsError());
}

ZIGLET_UI_TEST(WatchTest)
#include "watch_test.moc"
