// The game screen's controls for watching a run: five speeds, pause/continue
// and one step. They are mouse buttons only, so that no key a program listens
// for is ever taken from it. The speed holds from run to run.
#pragma once

#include <QWidget>
#include <array>

#include "core/run_pace.h"

namespace ziglet {

class GraphicButton;
class Machine;

class SpeedControl : public QWidget {
    Q_OBJECT
public:
    SpeedControl(Machine& machine, QWidget* parent);

    GraphicButton* speedButton(RunSpeed speed) const { return speeds_[int(speed)]; }
    GraphicButton* pauseButton() const { return pause_; }
    GraphicButton* stepButton() const { return step_; }

    // Shows the machine's speed and whether the run is paused.
    void Refresh();

private:
    Machine& machine_;
    std::array<GraphicButton*, 5> speeds_{};  // by RunSpeed
    GraphicButton* pause_;
    GraphicButton* step_;
    bool drawn_ = false;
    RunSpeed shownSpeed_ = RunSpeed::Fast;
    bool shownPaused_ = false;
};

}  // namespace ziglet
