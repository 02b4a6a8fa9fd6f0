// What changes while a run goes on, apart from what it draws: the flags every
// interpreter checks, the held keys, the event interpreters and the variables.
#pragma once

#include <QString>
#include <array>
#include <random>
#include <vector>

namespace ziglet {

constexpr int EventInterpreterCount = 4;

// One declared variable; every cell is text, as the program sees it.
struct VariableRow {
    QString name;
    QString kind = QStringLiteral("number");
    QString value = QStringLiteral("0");
};

// One of the four interpreters that run keyboard events.
struct EventInterpreter {
    bool busy = false;
    int pendingJump = 0;
};

struct RunState {
    bool running = false;      // from the run loop until StopRun; every interpreter checks it
    bool screenReady = false;  // ComposeFrame does nothing while false
    bool mainStarted = false;
    bool keyPollBusy = false;  // a key poll is running; no nested poll from an event body
    bool turbo = true;         // events polled per frame (on) or per key-down (off)
    int currentLine = 0;       // the line every message names
    int pendingJump = 0;       // the main interpreter's label jump, completed by an enclosing block
    int pauseLeft = 0;         // milliseconds of the running pause
    int lastKeyDown = 0;
    std::array<int, 257> keyStates{};  // the code while the key is held, 0 after release

    // The load pass declares the rows, but every assignment writes a value,
    // so the table belongs to the run. Its names never change during one:
    // the statement table keeps row numbers.
    std::vector<VariableRow> variables{VariableRow{}};                            // index 0 unused
    std::array<EventInterpreter, EventInterpreterCount + 1> eventInterpreters{};  // 1..4
    long long framesComposed = 0;
    int blockDepth = 0;  // nesting of RunBlock calls, bounded so that deep programs cannot
                         // overflow the stack
    std::mt19937 random;

    int VariableCount() const { return int(variables.size()) - 1; }
};

}  // namespace ziglet
