// A gallery stopped by Ctrl+C or by `kill` ends as after an error: its runs
// killed, its temporary folder and the page's unfinished new file removed.
// While a CaughtSignals lives, SIGINT, SIGTERM and SIGHUP only note
// themselves; the event loop hears of them, and the process then ends the
// ordinary way, every destructor run (static ones too: the private runtime
// folder), with the code a shell gives a process that a signal ended.
//
// Progress lines go to standard error, which may be a pipe that its reader
// has closed (`2>&1 | head -1`): SIGPIPE is ignored meanwhile, so that such a
// line is lost rather than the page.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace ziglet {

class CaughtSignals {
public:
    CaughtSignals();
    // Puts the default handlers back.
    ~CaughtSignals();
    CaughtSignals(const CaughtSignals&) = delete;
    CaughtSignals& operator=(const CaughtSignals&) = delete;

    // Called from the event loop when a signal arrives (the application must exist).
    void WhenCaught(std::function<void()> act);
    // The signal that arrived, 0 for none.
    int arrived() const;
    // What a child process runs before it starts: the signals as they were.
    static void RestoreInChild();

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace ziglet
