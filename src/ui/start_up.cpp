#include "ui/start_up.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSplashScreen>
#include <QTimer>

#include "interp/key_events.h"
#include "ui/art.h"
#include "ui/layout_indicator.h"
#include "ui/library_panel.h"
#include "ui/main_window.h"
#include "ui/program_files.h"
#include "ui/program_folder.h"
#include "ui/workbench_dialogs.h"

namespace ziglet {

namespace {

constexpr qint64 SplashShownFor = 1000;  // milliseconds at the least

}  // namespace

std::unique_ptr<MainWindow> StartUp(const QByteArray& fileToOpen) {
    // The splash: 471×404, no border, centred, not in the task bar.
    QSplashScreen splash(UiArt(QStringLiteral("splash")));
    splash.show();
    splash.repaint();
    QCoreApplication::processEvents();
    QElapsedTimer shown;
    shown.start();

    auto window = std::make_unique<MainWindow>();
    // The window is built in a moment; the splash stays long enough to be seen.
    if (const qint64 left = SplashShownFor - shown.elapsed(); left > 0) {
        QEventLoop wait;
        QTimer::singleShot(int(left), &wait, &QEventLoop::quit);
        wait.exec();
    }
    window->show();
    // Before the folder's messages, which lock the workbench until they are read.
    if (!fileToOpen.isEmpty()) window->dialogs()->files()->OpenGivenFile(fileToOpen);
    QString problem;
    ActivateWorkbench(*window, FindProgramFolder(&problem));
    // The folder's own trouble says more than the messages of what is missing in it.
    if (!problem.isEmpty()) window->ShowMessage(problem);

    splash.finish(window.get());
    window->repaint();
    SetTurbo(window->machine(), true);
    return window;
}

void ActivateWorkbench(MainWindow& window, const QString& programFolder) {
    window.host().setProgramFolder(programFolder);
    // The messages about the folder do not wait: the steps below run at once.
    window.library()->StartUpStep();
    window.ResetUndo();
    window.layoutIndicator()->KeyboardStat();
    window.repaint();
}

}  // namespace ziglet
