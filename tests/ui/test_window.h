// The workbench window as most widget tests begin with it: shown, its program
// folder a fresh temporary folder that goes after the window.
#pragma once

#include <QTemporaryDir>

#include "ui/main_window.h"

struct TestWindow {
    QTemporaryDir folder;
    ziglet::MainWindow window;

    TestWindow() {
        window.host().setProgramFolder(folder.path());
        window.show();
    }
};
