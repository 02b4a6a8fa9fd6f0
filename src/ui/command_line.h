// The workbench's command line: --help and --version answered before any
// window, the one line that says a desktop is missing (instead of Qt's plugin
// failure), and the program file to open.
#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

namespace ziglet {

// --help, --version, or no desktop to show a window on: the answer is printed
// and the exit code returned. Nothing when the workbench may start.
std::optional<int> AnswerWithoutWindow(int argc, char** argv);

// While it lives, Qt's messages are held back; when the platform plugin fails
// (a display named but not reachable), the no-desktop line is printed and the
// process exits with 1. Messages held back are passed on by Release().
class NoDesktopGuard {
public:
    NoDesktopGuard();
    ~NoDesktopGuard();
    NoDesktopGuard(const NoDesktopGuard&) = delete;
    NoDesktopGuard& operator=(const NoDesktopGuard&) = delete;
    void Release();
};

// The program file named by the arguments left after Qt took its own (the
// first is the program's name), as the system's bytes (a name need not be
// UTF-8), made absolute; empty when none is named. An unknown option or a
// second file prints why and returns the exit code 2.
std::optional<int> FileToOpen(const QList<QByteArray>& arguments, QByteArray& file);

}  // namespace ziglet
