// The workbench: one window in which children write programs and run them.
#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ziglet"));
    ziglet::MainWindow window;
    window.show();
    return QApplication::exec();
}
