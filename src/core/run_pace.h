// How fast the main program goes, for watching it: five speeds, pause and
// single steps. At the default speed nothing waits and nothing is shown; at
// the slower ones every line of the main program takes at least a fixed time,
// and the host is told which line comes next. "Мгновенно" runs the lines as
// the default speed does, and lets a host that shows frames compose only
// those the screen is about to show. Keyboard event bodies are never slowed:
// they are the game's answer to keys.
#pragma once

namespace ziglet {

class Machine;

enum class RunSpeed { Fast, Medium, Slow, Steps, Instant };

// Milliseconds every line of the main program takes at least; 0 for no wait.
// "По шагам" goes on at the slow pace once it is let go.
int LinePeriod(RunSpeed speed);
// Do the lines go as fast as they can (Быстро, Мгновенно)?
bool AtFullSpeed(RunSpeed speed);

struct RunPace {
    RunSpeed speed = RunSpeed::Fast;  // holds from run to run
    bool paused = false;
    bool stepGranted = false;   // one more line may run, then the pause holds again
    bool awaiting = false;      // the main program waits before lineAhead
    bool mainDone = false;      // the main program has finished (or not begun)
    int lineAhead = 0;          // the main program's next line, 0 when there is none
    int lineRan = 0;            // the main program's last line that began
    bool endedInError = false;  // the run ended with an error message
    double lineBegan = 0;       // when the last line began, by the host's clock
};

// The run begins: "По шагам" pauses before the first line.
void StartPace(Machine& m);
// The main program has finished: no next line to show any more.
void FinishPacedMain(Machine& m);

// The controls, at any time (also between runs).
void SetRunSpeed(Machine& m, RunSpeed speed);
void SetPaused(Machine& m, bool paused);
// Runs one more line and pauses again; pauses a run that was going.
void StepOneLine(Machine& m);

// Is the next line shown while the run goes at this pace?
bool LineAheadShown(const RunPace& pace);
// Tells the host the line ahead, or 0 when the pace shows none.
void AnnounceLineAhead(Machine& m);

}  // namespace ziglet
