// The workbench: one window in which children write programs and run them.
#include <QApplication>
#include <optional>

#include "ui/command_line.h"
#include "ui/looks.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

int main(int argc, char** argv) {
    // Answered before Qt looks for a display, so that no plugin complains.
    if (const auto code = ziglet::AnswerWithoutWindow(argc, argv)) return *code;
    // Qt reads its scale factor once, as the application is made.
    const ziglet::WindowScale scale =
        ziglet::ApplyWindowScale(ziglet::ReadLooks(ziglet::UserLooksFile()));
    std::optional<QApplication> app;
    {
        ziglet::NoDesktopGuard guard;
        app.emplace(argc, argv);
    }
    ziglet::KeepScaleFromChildren(scale);
    QApplication::setApplicationName(QStringLiteral("Ziglet"));
    QGuiApplication::setDesktopFileName(QStringLiteral("ziglet"));
    // The arguments Qt left, as the system's bytes: a file's name need not be UTF-8.
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i) arguments << QByteArray(argv[i]);
    QByteArray file;
    if (const auto code = ziglet::FileToOpen(arguments, file)) return *code;
    const auto window = ziglet::StartUp(file, scale.factor);
    return QApplication::exec();
}
