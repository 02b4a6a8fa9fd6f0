// The workbench: one window in which children write programs and run them.
#include <QApplication>
#include <optional>

#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

int main(int argc, char** argv) {
    // Answered before Qt looks for a display, so that no plugin complains.
    if (const auto code = ziglet::AnswerWithoutWindow(argc, argv)) return *code;
    std::optional<QApplication> app;
    {
        ziglet::NoDesktopGuard guard;
        app.emplace(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("Ziglet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ziglet"));
    QString file;
    if (const auto code = ziglet::FileToOpen(QApplication::arguments(), file)) return *code;
    const auto window = ziglet::StartUp(file);
    return QApplication::exec();
}
