/*
 * Decides, before and while Qt starts, whether the workbench can show a window, and which file it
 * opens. AnswerWithoutWindow runs first on the raw arguments: it answers --help and --version, and
 * checks that a display is named. NoDesktopGuard then holds back Qt's messages through a
 * plain-function handler, using the file-level previousHandler and heldMessages. A fatal message
 * is turned into the no-desktop line and exit code 1. Release restores the earlier handler and
 * replays what was held. FileToOpen reads the arguments Qt leaves and returns at most one absolute
 * path, or a usage exit code.
 */
#include "ui/command_line.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "version.h"

namespace ziglet {

namespace {

constexpr int ExitNoDesktop = 1;  // and output that cannot be written
constexpr int ExitUsage = 2;

const char* const Usage =
    "usage: ziglet [FILE]\n"
    "  FILE        a program to open in the workbench, as Открыть would\n"
    "  --help      this text\n"
    "  --version   the version\n"
    "Programs run without a window through ziglet-run (ziglet-run --help).\n";

const char* const NoDesktop =
    "ziglet: нужен графический рабочий стол, а программы без него запускает ziglet-run / "
    "Ziglet needs a graphical desktop; ziglet-run runs programs without one\n";

// A platform that needs no display server (offscreen, vnc, eglfs …) is
// trusted; xcb and wayland need theirs named in the environment.
bool DesktopNamed(int argc, char** argv) {
    // A -platform or --platform argument overrides the environment variable. The loop keeps
    // overwriting, so the last one wins. i + 1 < argc makes sure a value follows the option.
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = argv[i + 1];
    // For example, "offscreen" returns true even without DISPLAY. An empty value, which means Qt's
    // default platform, and xcb or wayland all fall through to the display check.
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The answer on standard output; a full disk is an error, not a clean answer.
int Answer(const char* text) {
    std::fputs(text, stdout);
    // fflush reports write errors that were still in the buffer, such as a full disk. ferror
    // reports any earlier failure on the stream.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fputs("ziglet: cannot write to standard output\n", stderr);
    return ExitNoDesktop;
}

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The guard's state: a message handler is a plain function.
QtMessageHandler previousHandler = nullptr;
// Heap-allocated. nullptr means no guard is active, and Release uses that to run only once.
QList<HeldMessage>* heldMessages = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // A fatal message means the platform plugin failed. _Exit ends the process at once, without
    // atexit handlers or static destructors, after the line is flushed.
    if (type == QtFatalMsg) {
        std::fputs(NoDesktop, stderr);
        std::fflush(stderr);
        std::_Exit(ExitNoDesktop);
    }
    // The category is copied into an owned QByteArray so the held message does not depend on the
    // context after this call returns.
    heldMessages->append({type, QByteArray(context.category), text});
}

}  // namespace

std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        // "--" ends the option scan, so a file named --help after it is not answered as help.
        if (a == "--") break;
        if (a == "--help" || a == "-h") return Answer(Usage);
        if (a == "--version") return Answer("ziglet " ZIGLET_VERSION "\n");
    }
    // Help and version are handled above, so they work even without a desktop. nullopt means the
    // workbench may go on.
    if (DesktopNamed(argc, argv)) return std::nullopt;
    std::fputs(NoDesktop, stderr);
    return ExitNoDesktop;
}

NoDesktopGuard::NoDesktopGuard() {
    heldMessages = new QList<HeldMessage>;
    // The earlier handler is kept so Release can put it back and send the held messages to it.
    previousHandler = qInstallMessageHandler(HoldMessage);
}

NoDesktopGuard::~NoDesktopGuard() {
    Release();
}

void NoDesktopGuard::Release() {
    // The destructor calls Release too, so a guard already released does nothing the second time.
    if (!heldMessages) return;
    // The handler is restored and the list detached before the replay, so any message logged
    // during the replay goes straight to the restored handler.
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> held = std::move(*heldMessages);
    delete heldMessages;
    heldMessages = nullptr;
    for (const HeldMessage& m : held) {
        // Only the category survives holding. File, line and function are null in the rebuilt
        // context.
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        if (previousHandler)
            previousHandler(m.type, context, m.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(m.type, context, m.text)));
    }
}

std::optional<int> FileToOpen(const QList<QByteArray>& arguments, QByteArray& file) {
    // Cleared first, so an empty file on return means no file was named.
    file.clear();
    bool optionsEnd = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray& a = arguments[i];
        if (!optionsEnd && a == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && a.startsWith('-') && a.size() > 1) {
            std::fprintf(stderr, "ziglet: unknown option %s\n%s", a.constData(), Usage);
            return ExitUsage;
        } else if (file.isEmpty()) {
            // A relative name is joined to the current folder in the system's encoding. For
            // example, "p.txt" run from /tmp gives /tmp/p.txt.
            file = a.startsWith('/') ? a : QFile::encodeName(QDir::currentPath()) + '/' + a;
        } else {
            std::fputs("ziglet: only one file can be opened\n", stderr);
            return ExitUsage;
        }
    }
    return std::nullopt;
}

}  // namespace ziglet
