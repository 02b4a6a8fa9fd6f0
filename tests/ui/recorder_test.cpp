// Animations of the game screen: the record button records what the screen
// shows until it is pressed again or the run ends, into "Снимки" under the
// program's name and the first free number; the message names the file.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "mouse_release.h"
#include "support/file_size_limit.h"
#include "test_window.h"
#include "ui/game_recorder.h"
#include "ui/game_screen.h"
#include "ui/graphic_button.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/ui_test_main.h"

using namespace ziglet;

// The declaration lets QList<SavedAnimation> be used as a data column of QTest in messages_data.
Q_DECLARE_METATYPE(ziglet::SavedAnimation)

namespace {

// The turtle turning and drawing for far longer than a test waits.
const char* const Moving =
    "повторить 1000000 {\r\n"
    "вперед 4\r\n"
    "направо 7\r\n"
    "}";

// images and delays are parallel lists, with one entry for each frame read, at the same index.
struct Frames {
    QList<QImage> images;
    QList<int> delays;  // milliseconds
};

// Frames are read until the reader returns a null image, so a missing or unreadable file gives
// empty lists. Each frame is converted to RGB32 so that pixel reads and the != between frames
// compare one format, whatever the file stored.
Frames ReadFrames(const QString& path) {
    Frames frames;
    QImageReader reader(path);
    for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
        frames.images << image.convertToFormat(QImage::Format_RGB32);
        // The delay is taken after each read, so it pairs with the frame just read.
        frames.delays << reader.nextImageDelay();
    }
    return frames;
}

// The share of pixels that differ by more than a reduced palette would.
double DifferentShare(const QImage& a, const QImage& b) {
    // The count is 64-bit, and the loops assume b is at least as large as a.
    qint64 different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // The three channel differences are summed against 60. For example, (100,100,100)
            // against (120,120,125) sums to 65 and counts as different, while small palette
            // rounding stays under the bound.
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) >
                60)
                ++different;
        }
    // For an 800×600 frame there are 480000 pixels, so the test's bound of 0.01 allows fewer than
    // 4800 differing ones.
    return double(different) / (a.width() * a.height());
}

}  // namespace

// Each test function gets a fresh TestWindow from init, and cleanup destroys it. The run tests
// drive the record button and Escape from inside RunWith while the moving program runs.
class RecorderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void names_data();
    void names();
    void messages_data();
    void messages();
    void recordsWhatTheScreenShowsUntilPressedAgain();
    void escEndsTheRecordingAndTheMessageNamesTheFile();
    void aFullDiskEndsTheRecordingAndLeavesNoFile();

private:
    Machine& m() { return w_->machine(); }
    GameRecorder* recorder() { return w_->gameRecorder(); }
    // Runs the moving program; `act` is called every few milliseconds of the
    // run with the time since its first call, until it returns true: the
    // test acts inside the run, whose loop holds the event loop until it ends.
    void RunWith(const std::function<bool(qint64)>& act);

    // test_ owns the window and its folder; w_ and folder_ point into it and are valid only
    // between init and cleanup.
    std::unique_ptr<TestWindow> test_;
    MainWindow* w_ = nullptr;
    QTemporaryDir* folder_ = nullptr;
};

void RecorderTest::init() {
    test_ = std::make_unique<TestWindow>();
    w_ = &test_->window;
    folder_ = &test_->folder;
    QVERIFY(QTest::qWaitForWindowExposed(w_));
}

void RecorderTest::cleanup() {
    test_.reset();
}

// A 5 ms timer calls act only while the run is going. The clock starts at the first tick that sees
// the run, and done stops later calls. Since Moving lasts far longer than the 15 s wait, act
// itself must end the run, which each test does by pressing Escape.
void RecorderTest::RunWith(const std::function<bool(qint64)>& act) {
    w_->host().SetEditorText(QString::fromUtf8(Moving));
    QElapsedTimer clock;
    bool done = false;
    // watch is declared after clock and done, so it is destroyed first and no tick can reach the
    // captured locals afterwards.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (done || !m().run.running) return;
        if (!clock.isValid()) clock.start();
        done = act(clock.elapsed());
    });
    watch.start(5);
    // The timer is started before the run, so its ticks are delivered from inside the run's own
    // event processing.
    w_->RequestRun();
    QTRY_VERIFY_WITH_TIMEOUT(done && !m().run.running, 15000);
}

void RecorderTest::names_data() {
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("name");
    // With no program file the name falls back to рисунок. The second row shows that the first
    // free number is taken, 3 among 1, 2 and 4, not one past the highest.
    QTest::newRow("no file yet") << QString() << QStringList() << "рисунок-1.gif";
    QTest::newRow("the program's name, numbers taken skipped")
        << "/дом/Проекты/гонки.txt" << QStringList{"гонки-1.gif", "гонки-2.gif", "гонки-4.gif"}
        << "гонки-3.gif";
    QTest::newRow("only the last extension goes")
        << "/дом/Проекты/кот.и.пёс.txt" << QStringList{"рисунок-1.gif"} << "кот.и.пёс-1.gif";
    QTest::newRow("a snapshot's name is no animation's")
        << QString() << QStringList{"рисунок-1.png"} << "рисунок-1.gif";
}

void RecorderTest::names() {
    QFETCH(QString, programFile);
    QFETCH(QStringList, taken);
    QFETCH(QString, name);
    QTemporaryDir folder;
    // Opening a temporary QFile for writing creates the empty file, which closes as the object
    // goes at the end of the statement.
    for (const QString& file : taken) QFile(folder.filePath(file)).open(QIODevice::WriteOnly);
    QCOMPARE(FreeAnimationName(folder.path(), programFile), name);
}

void RecorderTest::messages_data() {
    QTest::addColumn<QList<SavedAnimation>>("animations");
    QTest::addColumn<QString>("message");
    // The rows show what the flags do: the second makes the folder-created line, the third gives
    // the folder failure, the fourth gives the 60-second notice, and an empty name gives the
    // full-disk text.
    const SavedAnimation made{QStringLiteral("a-1.gif"), true, false, false};
    const SavedAnimation saved{QStringLiteral("a-2.gif"), false, false, false};
    const SavedAnimation minute{QStringLiteral("a-3.gif"), false, false, true};
    const SavedAnimation full{QString(), false, false, false};
    const SavedAnimation noFolder{QString(), false, true, false};
    QTest::newRow("one, folder made") << QList{made}
                                      << QStringLiteral(
                                             "Папка Снимки не обнаружена и создана заново.\r\n"
                                             "Анимация сохранена в папке Снимки:\r\na-1.gif");
    QTest::newRow("two, the second stopped by the minute")
        << QList{saved, minute}
        << QStringLiteral(
               "Запись остановлена: анимация длится не больше 60 секунд.\r\n"
               "Анимации сохранены в папке Снимки:\r\na-2.gif\r\na-3.gif");
    QTest::newRow("a full disk")
        << QList{full}
        << QStringLiteral(
               "Анимацию не удалось сохранить в папке Снимки: наверное, на диске нет места.");
    QTest::newRow("folder could not be made")
        << QList{noFolder}
        << QStringLiteral("Папку Снимки не удалось создать, анимация не сохранена.");
}

void RecorderTest::messages() {
    QFETCH(QList<SavedAnimation>, animations);
    QFETCH(QString, message);
    QCOMPARE(AnimationMessage(animations), message);
}

// act works in phases. It presses record until recording starts, then after 800 ms copies the game
// picture and presses again to stop. It then waits for a saved file and ends the run with Escape.
void RecorderTest::recordsWhatTheScreenShowsUntilPressedAgain() {
    GraphicButton* button = w_->gameScreen()->recordButton();
    QImage last;
    bool wentOn = false;
    RunWith([&](qint64 ms) {
        if (!recorder()->recording() && last.isNull()) {
            Release(button);
            return false;
        }
        if (last.isNull()) {
            if (ms < 800) return false;
            // The copy is taken just before the second press, so it is the picture the last frame
            // must match.
            last = m().stage.game.copy();
            Release(button);
            return false;
        }
        if (recorder()->saved().isEmpty()) return false;
        // This is noted before Escape, to show that stopping the recording leaves the run going.
        wentOn = m().run.running;  // the run goes on
        QTest::keyClick(w_->windowHandle(), Qt::Key_Escape);
        return true;
    });
    QVERIFY(wentOn);
    QVERIFY(!recorder()->recording());
    QTRY_VERIFY(w_->messagePanel()->isVisible());
    // The message includes the folder-created line because this test, unlike the two after it,
    // does not make Снимки beforehand.
    QCOMPARE(w_->messagePanel()->text(),
             QStringLiteral("Папка Снимки не обнаружена и создана заново.\r\n"
                            "Анимация сохранена в папке Снимки:\r\nрисунок-1.gif"));

    const Frames frames =
        ReadFrames(QDir(folder_->path()).filePath(QStringLiteral("Снимки/рисунок-1.gif")));
    // A frame a paint at most, and at most 25 a second.
    QVERIFY2(frames.images.size() >= 3 && frames.images.size() <= 800 / 40 + 3,
             qPrintable(QString::number(frames.images.size())));
    int total = 0;
    for (int i = 0; i < frames.images.size(); ++i) {
        QCOMPARE(frames.images[i].size(), QSize(800, 600));
        total += frames.delays[i];
        QVERIFY(frames.delays[i] >= 30);
    }
    // The 750 to 1300 ms range allows for the time between the 800 ms mark and the second press
    // taking effect.
    QVERIFY2(total >= 750 && total <= 1300, qPrintable(QString::number(total)));
    // The last frame is the screen's own picture as the button stopped it,
    // without the buttons over it.
    QVERIFY(DifferentShare(frames.images.last(), last) < 0.01);
    // Repeats are merged: each frame shows more of the drawing.
    for (int i = 1; i < frames.images.size(); ++i)
        QVERIFY(frames.images[i] != frames.images[i - 1]);
}

void RecorderTest::escEndsTheRecordingAndTheMessageNamesTheFile() {
    // Making Снимки and рисунок-1.gif beforehand means the expected name is рисунок-2.gif and the
    // message has no folder-created line.
    QDir(folder_->path()).mkpath(QStringLiteral("Снимки"));
    QFile(QDir(folder_->path()).filePath(QStringLiteral("Снимки/рисунок-1.gif")))
        .open(QIODevice::WriteOnly);
    RunWith([&](qint64 ms) {
        // The button is pressed on each tick until recording starts, and Escape comes at 300 ms,
        // while still recording.
        if (!recorder()->recording()) Release(w_->gameScreen()->recordButton());
        if (ms < 300) return false;
        QTest::keyClick(w_->windowHandle(), Qt::Key_Escape);
        return true;
    });
    QVERIFY(!recorder()->recording());
    QTRY_VERIFY(w_->messagePanel()->isVisible());
    QCOMPARE(w_->messagePanel()->text(),
             QStringLiteral("Анимация сохранена в папке Снимки:\r\nрисунок-2.gif"));
    QVERIFY(!ReadFrames(QDir(folder_->path()).filePath(QStringLiteral("Снимки/рисунок-2.gif")))
                 .images.isEmpty());
}

void RecorderTest::aFullDiskEndsTheRecordingAndLeavesNoFile() {
    QDir(folder_->path()).mkpath(QStringLiteral("Снимки"));
    bool started = false, stoppedItself = false;
    {
        // Less than the first frame, a whole screen.
        const FileSizeLimit full(4000);
        RunWith([&](qint64 ms) {
            // std::exchange returns false only on the first call, so record is pressed exactly
            // once.
            if (!std::exchange(started, true)) {
                Release(w_->gameScreen()->recordButton());
                return false;
            }
            // The test waits up to 5 s for the recording to stop by itself. stoppedItself tells
            // whether it did that before Escape.
            if (recorder()->recording() && ms < 5000) return false;
            stoppedItself = !recorder()->recording();
            QTest::keyClick(w_->windowHandle(), Qt::Key_Escape);
            return true;
        });
    }
    QVERIFY(stoppedItself);
    QTRY_VERIFY(w_->messagePanel()->isVisible());
    QCOMPARE(w_->messagePanel()->text(),
             QStringLiteral(
                 "Анимацию не удалось сохранить в папке Снимки: наверное, на диске нет места."));
    // Hidden and system files are listed too, so no partly written file may remain.
    QCOMPARE(QDir(folder_->filePath(QStringLiteral("Снимки")))
                 .entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList());
}

ZIGLET_UI_TEST(RecorderTest)
#include "recorder_test.moc"
