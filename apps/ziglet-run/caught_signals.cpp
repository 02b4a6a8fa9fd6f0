/*
 * Lets SIGINT, SIGTERM and SIGHUP reach the Qt event loop instead of ending the process. The
 * handler records the first signal in a global and writes one byte to a non-blocking pipe.
 * WhenCaught watches the pipe's read end with a QSocketNotifier, so the callback runs on the event
 * loop and never inside the handler. The globals are shared by every instance, and the destructor
 * removes the notifier before it restores the default handlers and closes the pipe.
 */
#include "caught_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace ziglet {

namespace {

constexpr std::array Caught{SIGINT, SIGTERM, SIGHUP};

// A signal handler reaches only what is global: the signal that came and the
// pipe that wakes the event loop.
volatile std::sig_atomic_t caughtSignal = 0;
int wakeUp[2] = {-1, -1};

void Note(int signal) {
    // Only the first signal is kept, so arrived() still reports it after a second signal of
    // another kind.
    if (caughtSignal == 0) caughtSignal = signal;
    // The handler may interrupt code that is about to read errno, and a failed write would change
    // it.
    const int saved = errno;
    const char byte = 1;
    // If the pipe is full, the write fails with EAGAIN, but a byte is already waiting, so the loop
    // still wakes. Without a pipe, the write to -1 simply fails.
    [[maybe_unused]] const ssize_t n = ::write(wakeUp[1], &byte, 1);
    errno = saved;
}

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the handler resume rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

CaughtSignals::CaughtSignals() {
    // Both ends stay at -1 on failure: WhenCaught then installs nothing, and the handler only
    // records the signal.
    if (::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) wakeUp[0] = wakeUp[1] = -1;
    for (int signal : Caught) SetHandler(signal, Note);
    SetHandler(SIGPIPE, SIG_IGN);
}

CaughtSignals::~CaughtSignals() {
    // The notifier goes first, so it never watches a descriptor that has already been closed.
    notifier_.reset();
    for (int signal : Caught) SetHandler(signal, SIG_DFL);
    SetHandler(SIGPIPE, SIG_DFL);
    for (int& end : wakeUp) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

void CaughtSignals::WhenCaught(std::function<void()> act) {
    if (wakeUp[0] < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(wakeUp[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [act = std::move(act)] {
                         char bytes[16];
                         // The pipe is drained until the non-blocking read finds it empty, so
                         // several signals give one call of act per wake-up.
                         while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
                         }
                         act();
                     });
    // One that came before the loop began is acted on as soon as it runs.
    if (caughtSignal != 0) Note(caughtSignal);
}

int CaughtSignals::arrived() const {
    return caughtSignal;
}

void CaughtSignals::RestoreInChild() {
    for (int signal : Caught) SetHandler(signal, SIG_DFL);
    SetHandler(SIGPIPE, SIG_DFL);
}

}  // namespace ziglet
