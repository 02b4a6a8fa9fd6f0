// "пауза N": waits N milliseconds while the window's messages are processed, so
// keys, the close button and (with Turbo off) keyboard events go on meanwhile.
#include "core/failure.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/text.h"
#include "expr/command_number.h"
#include "interp/commands.h"

namespace ziglet {

namespace {

constexpr int LongestPause = 65535;  // milliseconds the pause timer can hold

}  // namespace

void PauseCommand(LineContext& c, const QString& argument) {
    Machine& m = c.m;
    QStringView text = TrimBlanks(QStringView(argument));
    if (text.isEmpty()) text = u"0";
    int& left = m.run.pauseLeft;
    left = int(RoundHalfEven(GoOnWithZero(CommandNumber(m, text))));
    if (left < 0 || left > LongestPause) throw PlatformFailure();
    // One pause at a time, as with one timer: a pause started meanwhile (by an
    // event body) replaces this one, and its end ends both. The wait also ends
    // when the run stops, so that Esc or the close button takes effect at once.
    const double deadline = m.loop.TickCount() + left;
    auto over = [&] { return left == 0 || !m.run.running; };
    while (!over()) {
        ProcessMessages(m);
        if (over() || m.loop.TickCount() >= deadline) break;
        m.loop.WaitUntil(deadline);
    }
    left = 0;
}

}  // namespace ziglet
