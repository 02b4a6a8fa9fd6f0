// The workbench: one window in which children write programs and run them.
#include <QApplication>

#include "ui/main_window.h"
#include "ui/start_up.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ziglet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ziglet"));
    const auto window = ziglet::StartUp();
    return QApplication::exec();
}
