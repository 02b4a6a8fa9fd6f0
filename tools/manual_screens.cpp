// The manual's pictures of the workbench while it runs a program: the game
// screen at "По шагам" with the program's text beside it, the buttons of the
// speeds, pause and step, and the editor's marks after Esc and after an error.
//   manual_screens CONTENT_FOLDER OUT_FOLDER
// Run offscreen by tools/manual_pictures.sh; the workbench is driven as a
// child would, by its own buttons and keys.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/machine.h"
#include "core/run_pace.h"
#include "mouse_release.h"
#include "ui/code_panel.h"
#include "ui/game_screen.h"
#include "ui/graphic_button.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/speed_control.h"
#include "ui/watch_control.h"
#include "ui/workbench_host.h"

using namespace ziglet;

namespace {

// Waits, the run going on meanwhile, until `done` holds; false after 20 s.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 20000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool Save(const QImage& image, const QString& folder, const char* name) {
    const QString path = folder + u'/' + QLatin1String(name) + QStringLiteral(".png");
    if (image.convertToFormat(QImage::Format_RGB32).save(path, "PNG")) return true;
    std::fprintf(stderr, "manual_screens: cannot write %s\n", qPrintable(path));
    return false;
}

QImage Grab(QWidget* w, const QRect& area) {
    return w->grab(area).toImage();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: manual_screens CONTENT_FOLDER OUT_FOLDER\n");
        return 2;
    }
    const QString content = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    // A workbench that never gets where it is led must not hang the script.
    QTimer::singleShot(60000, [] {
        std::fprintf(stderr, "manual_screens: the workbench did not get there in a minute\n");
        std::_Exit(1);
    });
    MainWindow w;
    w.host().setProgramFolder(content);
    w.show();
    Machine& m = w.machine();
    GameScreen* screen = w.gameScreen();
    SpeedControl* speeds = w.speedControl();
    ProgramEditor* editor = w.editor();
    bool ok = true;

    // A circle drawn step by step, paused after a part of it. The run goes on
    // inside RequestRun; a timer looks in every millisecond and acts at once,
    // as a child's click would, never waiting itself.
    Release(speeds->speedButton(RunSpeed::Steps));
    w.host().SetEditorText(
        QStringLiteral("цвет 14\r\nповторить 36 {\r\nвперед 20\r\nнаправо 10\r\n}"));
    int steps = 0;
    QString last;
    bool shot = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // At По шагам the code panel shows the next line where the strip would.
        const CodePanel* code = w.watchControl()->codePanel();
        const QString next = code->isVisible() ? code->nextLineText() : QString();
        if (shot || !m.run.running || !m.pace.paused || next.isEmpty() || next == last) return;
        last = next;
        // A quarter of the circle, and the panel marking a move to come.
        if (steps++ < 40 || !next.startsWith(QStringLiteral("3:"))) {
            Release(speeds->stepButton());
            return;
        }
        const QImage whole = screen->grab().toImage();
        ok = Save(whole.scaled(480, 360, Qt::KeepAspectRatio, Qt::SmoothTransformation), out,
                  "watch_steps");
        // The row of buttons at the top right: the values and grid, the speeds,
        // the record, snapshot and close buttons.
        const QRect row = speeds->geometry()
                              .united(w.watchControl()->geometry())
                              .united(screen->snapshotButton()->geometry())
                              .adjusted(-6, -5, 30, 5);
        ok = ok && Save(Grab(screen, row)
                            .scaled(row.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                        out, "watch_buttons");
        shot = true;
        QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    });
    watch.start(1);
    w.RequestRun();
    ok = WaitFor([&] { return shot && !m.run.running; }) && ok;
    watch.stop();

    // After Esc: the line where the run stopped is marked.
    const QRect lines(0, 0, 330, 96);
    ok = ok && WaitFor([&] { return editor->stopLine() > 0; });
    ok = ok && Save(Grab(editor, lines), out, "watch_stopped");

    // An error: its line is marked red, and the message says what went wrong.
    Release(speeds->speedButton(RunSpeed::Fast));
    w.host().SetEditorText(QStringLiteral("вперед 50\r\nнаправо 90\r\nвперед 50 / 0\r\n"));
    w.RequestRun();
    ok = ok && WaitFor([&] { return !m.run.running && w.messagePanel()->isVisible(); });
    ok = ok && Save(Grab(editor, lines), out, "watch_error");
    if (!ok) std::fprintf(stderr, "manual_screens: the workbench did not get there\n");
    return ok ? 0 : 1;
}
