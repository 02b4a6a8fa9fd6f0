// Everything a run reads and writes, in one object, by its parts: the program
// the load pass made, the stage it draws on, the run's changing state, the
// watcher's pace and the host. Nothing in the engine is static, so a test can
// build as many machines as it likes.
#pragma once

#include "core/editor.h"
#include "core/event_loop.h"
#include "core/line_trace.h"
#include "core/program.h"
#include "core/run_pace.h"
#include "core/run_rules.h"
#include "core/run_state.h"
#include "core/screen.h"
#include "core/speaker.h"
#include "core/stage.h"
#include "core/workbench.h"

namespace ziglet {

constexpr int FramePeriod = 1000 / 50;  // milliseconds between frames after the main program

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

    Program program;  // rebuilt by every load pass, read-only during a run
    Stage stage;
    RunState run;
    RunPace pace;                // the watcher's speed, pause and steps
    RunRules rules;              // a task's seed and words; none without one
    LineTrace* trace = nullptr;  // told of every line run, when someone asks
};

}  // namespace ziglet
