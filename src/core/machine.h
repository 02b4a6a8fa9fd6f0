// Everything a run reads and writes, in one object: the run's state, the
// program model built by the load pass, the turtle, the screens. Nothing in
// the engine is static, so a test can build as many machines as it likes.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <random>
#include <vector>

#include "core/back_buffer.h"
#include "core/editor.h"
#include "core/event_loop.h"
#include "core/line_trace.h"
#include "core/picture_table.h"
#include "core/run_pace.h"
#include "core/screen.h"
#include "core/speaker.h"
#include "core/workbench.h"
#include "platform/image_cache.h"
#include "platform/sound_cache.h"

namespace ziglet {

// What the last composed frame left on the visible screen, so that the next
// one copies only what changed since.
struct ComposedScreen {
    qint64 gameKey = 0;  // the screen image's cache key then; another means "copy it all"
    std::vector<QRect> spriteBoxes;  // where that frame drew the turtle and the pictures
    QRect changed;                   // what that frame may have changed on the screen
};

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
constexpr int FramePeriod = 1000 / 50;  // milliseconds between frames after the main program
constexpr int TurtleSpriteSize = 24;
constexpr int EventInterpreterCount = 4;
// The back buffer's own colour (0x00BBGGRR, dark blue), around a background smaller than the
// screen.
constexpr unsigned BackBufferColour = 0x3F2921;

// The table of the program lines that the language makes at every load pass.
struct StatementTable;
class ExpressionPrograms;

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
};

// One declared variable; every cell is text, as the program sees it.
struct VariableRow {
    QString name;
    QString kind = QStringLiteral("number");
    QString value = QStringLiteral("0");
};

struct EventRow {
    int key = 0;
    int firstLine = 0;  // header + 1
    int lastLine = 0;   // the line before "конец события"
};

struct TurtleState {
    double x = ScreenWidth / 2.0;  // centre, pixels
    double y = ScreenHeight / 2.0;
    double heading = 0;  // degrees in [0, 360), 0 up, clockwise
    bool penDown = true;
    unsigned penColour = 0xFF0000;   // 0x00BBGGRR: blue
    unsigned drawColour = 0xFF0000;  // the back buffer's drawing colour
    int penWidth = 1;
};

// One of the four interpreters that run keyboard events.
struct EventInterpreter {
    bool busy = false;
    int pendingJump = 0;
};

class Host;

class Machine {
public:
    explicit Machine(Host& host);

    // The host, by the part each caller needs.
    EventLoop& loop;
    Screen& screen;
    Speaker& speaker;
    Editor& editor;
    Workbench& workbench;
    RunState run;
    RunPace pace;                // the watcher's speed, pause and steps
    LineTrace* trace = nullptr;  // told of every line run, when someone asks

    // The program model, rebuilt by every load pass. Index 0 of each list is a
    // placeholder (the turtle's row for pictures) so that line k is lines[k].
    std::vector<QString> lines{QString()};
    std::vector<VariableRow> variables{VariableRow{}};
    int variableDeclarations = 0;  // how many times the names above were declared
    PictureTable pictures;
    std::vector<EventRow> events{EventRow{}};
    QStringList labels;
    std::shared_ptr<const StatementTable> statements;
    // The evaluator's parses by the shape of the text, which no state of a run changes.
    std::shared_ptr<ExpressionPrograms> expressionPrograms;
    bool loadFailed = false;
    int loadFailedLine = 0;  // the line the load pass's error names, 0 for none

    int LineCount() const { return int(lines.size()) - 1; }
    int VariableCount() const { return int(variables.size()) - 1; }
    int PictureCount() const { return int(pictures.size()) - 1; }
    int EventCount() const { return int(events.size()) - 1; }

    // Graphics of a run.
    TurtleState turtle;
    BackBuffer backBuffer;  // everything that persists: trails, dots, text, backgrounds
    QImage backPicture;  // the back buffer's picture, which "очистить фон" shows again
    QImage game;         // the visible screen, rebuilt by every frame
    ComposedScreen composed;      // what the last frame left on `game`
    QImage background;            // the default background every run starts on
    QImage turtleSheet;           // 432 by 48: two rows of 18 frames
    std::vector<QImage> sprites;  // one per picture row; index 0 unused
    ImageCache images;            // the picture and background files decoded during this run
    SoundCache sounds;            // the sound files read during this run
    int printLine = 0;            // automatic lines printed so far
    std::vector<int> linePixels;  // room for the pixels of the line being drawn

    std::array<EventInterpreter, EventInterpreterCount + 1> eventInterpreters{};  // 1..4
    long long framesComposed = 0;
    int blockDepth =
        0;  // nesting of RunBlock calls, bounded so that deep programs cannot overflow the stack
    std::mt19937 random;
};

}  // namespace ziglet
