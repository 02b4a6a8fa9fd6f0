// Start-up: the splash while the main window is built, the values every start
// begins with, the picture folder's check, and the hand-over to the window.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace ziglet {

class MainWindow;

// Shows the splash, builds and shows the main window with its start-up duties
// done, closes the splash. The window lives as long as the returned pointer.
// A file given (the command line's, as the system's bytes) is opened as the
// open dialog would open it. The looks are the user's, the window scaled by
// `scaleFactor`.
std::unique_ptr<MainWindow> StartUp(const QByteArray& fileToOpen = QByteArray(),
                                    double scaleFactor = 1);

// The main window's activation at start-up, with the program folder chosen:
// the picture library (its folder made when missing, with a message), the
// undo texts, the font size the settings dialog offers, the keyboard layout.
void ActivateWorkbench(MainWindow& window, const QString& programFolder);

}  // namespace ziglet
