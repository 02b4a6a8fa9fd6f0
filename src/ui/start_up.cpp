#include "ui/start_up.h"

#include <QApplication>
#include <QSplashScreen>

#include "interp/key_events.h"
#include "ui/art.h"
#include "ui/layout_indicator.h"
#include "ui/library_panel.h"
#include "ui/looks.h"
#include "ui/main_window.h"
#include "ui/program_files.h"
#include "ui/program_folder.h"
#include "ui/settings_dialog.h"
#include "ui/workbench_dialogs.h"

namespace ziglet {

std::unique_ptr<MainWindow> StartUp(const QByteArray& fileToOpen, double scaleFactor) {
    // The splash: 471×404, no border, centred, not in the task bar.
    QSplashScreen splash(UiArt(QStringLiteral("splash")));
    splash.show();
    splash.repaint();
    QCoreApplication::processEvents();

    // The splash stays while the window is built, and not a moment longer.
    auto window = std::make_unique<MainWindow>();
    window->dialogs()->settings()->KeepLooksIn(UserLooksFile(), scaleFactor);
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
