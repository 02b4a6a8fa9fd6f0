#include "run/run.h"

#include <chrono>

#include "core/failure.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/run_pace.h"
#include "core/stop.h"
#include "drawing/pictures.h"
#include "drawing/surface.h"
#include "drawing/turtle.h"
#include "interp/block_runner.h"
#include "interp/frame.h"
#include "interp/key_events.h"
#include "program/load.h"

namespace ziglet {

namespace {

void FillTurtleRow(Machine& m) {
    PictureRow& turtle = m.stage.pictures[0];
    turtle.name = QStringLiteral("черепаха");
    turtle.file = m.workbench.ProgramFolder() + QStringLiteral("/turtle.bmp");
    turtle.x = TrimmedNumberText((ScreenWidth - TurtleSpriteSize) / 2.0);
    turtle.y = TrimmedNumberText((ScreenHeight - TurtleSpriteSize) / 2.0);
    turtle.width = QStringLiteral("24");
    turtle.height = QStringLiteral("24");
    turtle.visible = QStringLiteral("1");
    turtle.angle = QStringLiteral("0");
}

void RunLoop(Machine& m) {
    m.run.random.seed(m.rules.randomSeed.value_or(
        unsigned(std::chrono::system_clock::now().time_since_epoch().count())));
    m.stage.printed.clear();
    if (m.stage.background.isNull())
        m.stage.backBuffer.Fill(ToQRgb(BackBufferColour));
    else
        m.stage.backBuffer.Replace(m.stage.background);  // shared until the first drawing
    m.stage.backPicture = m.stage.backBuffer.image();
    FillTurtleRow(m);
    m.run.running = true;
    m.run.screenReady = true;
    m.stage.images.Clear();
    m.stage.sounds.Clear();
    m.stage.sprites.assign(m.stage.pictures.size(), QImage());
    for (int i = 1; i <= m.stage.PictureCount(); ++i) ReloadPictureImage(m, i);
    TurtleReset(m.stage);
    ResetKeyEvents(m);
    StartPace(m);
    while (m.run.running) {
        if (!m.run.mainStarted) {
            ComposeFrame(m);
            m.run.mainStarted = true;
            BlockRun main;
            main.firstLine = 1;
            main.lastLine = m.program.LineCount();
            main.passCount = 1;
            RunBlock(m, main, MainPerformer);
            FinishPacedMain(m);
            m.screen.MainFinished();
        }
        // Strictly more than one frame period after t0.
        const double t0 = m.loop.TickCount();
        while (m.run.running && m.loop.TickCount() - FramePeriod <= t0)
            m.loop.WaitUntil(t0 + FramePeriod);
        ComposeFrame(m);
        ProcessMessages(m);
    }
}

void PrepareGameScreen(Machine& m) {
    // One black screen for both until the run draws: a page of memory first
    // written costs more than the writing, and the game screen gets its own
    // copy at its first frame.
    m.stage.game = QImage();
    m.stage.backBuffer.Fill(Qt::black);
    m.stage.game = m.stage.backBuffer.image();
    m.screen.ShowGameScreen(true);
    RunLoop(m);
}

}  // namespace

void StartRun(Machine& m) {
    LoadProgram(m);
    if (m.program.loadFailed) return;
    m.workbench.LockWorkbench();
    m.stage.turtle.penDown = true;
    try {
        PrepareGameScreen(m);
    } catch (const PlatformFailure&) {
        // The run loop ends without a message; the screen stays until Esc.
        if (m.run.running) ReportGivingUp(m);
    }
}

}  // namespace ziglet
