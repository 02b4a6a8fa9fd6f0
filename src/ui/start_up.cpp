#include "ui/start_up.h"

#include <QApplication>
#include <QSplashScreen>

#include "ui/art.h"
#include "ui/layout_indicator.h"
#include "ui/library_panel.h"
#include "ui/main_window.h"
#include "ui/program_folder.h"

namespace ziglet {

std::unique_ptr<MainWindow> StartUp() {
    // frmSplash: 471×404, no border, centred, not in the task bar.
    QSplashScreen splash(UiArt(QStringLiteral("splash")));
    splash.show();
    splash.repaint();
    QCoreApplication::processEvents();

    auto window = std::make_unique<MainWindow>();
    window->show();
    ActivateWorkbench(*window, FindProgramFolder());

    splash.finish(window.get());
    window->repaint();
    window->machine().run.turbo = true;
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
