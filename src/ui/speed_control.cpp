/*
 * Lays out five speed buttons, then pause and step, and turns their clicks into machine calls
 * followed by Refresh. Refresh redraws the faces from the machine's pace, but only when the speed
 * or the pause state differs from what was last shown.
 */
#include "ui/speed_control.h"

#include <iterator>

#include "core/machine.h"
#include "ui/art.h"
#include "ui/graphic_button.h"

namespace ziglet {

namespace {

constexpr int Pitch = 21;  // from one button to the next
constexpr int Gap = 6;     // between the speeds and pause/step

// By RunSpeed.
const char* const SpeedArt[] = {"speed_fast", "speed_medium", "speed_slow", "speed_steps",
                                "speed_instant"};
const char16_t* const SpeedTips[] = {u" Быстро ", u" Средне ", u" Медленно ",
                                     u" По шагам: строка за строкой по кнопке «Шаг» ",
                                     u" Мгновенно: сразу показать готовый рисунок "};
// From left to right: the fastest first.
const RunSpeed SpeedOrder[] = {RunSpeed::Instant, RunSpeed::Fast, RunSpeed::Medium, RunSpeed::Slow,
                               RunSpeed::Steps};
constexpr int SpeedCount = int(std::size(SpeedOrder));

}  // namespace

SpeedControl::SpeedControl(Machine& machine, QWidget* parent)
    : QWidget(parent),
      machine_(machine),
      pause_(new GraphicButton(this)),
      step_(new GraphicButton(this)) {
    for (int place = 0; place < SpeedCount; ++place) {
        const RunSpeed speed = SpeedOrder[place];
        // speeds_ is indexed by RunSpeed while the place follows SpeedOrder, so Instant sits
        // leftmost at 0 while its slot in speeds_ follows its RunSpeed value.
        GraphicButton* button = speeds_[int(speed)] = new GraphicButton(this);
        button->move(place * Pitch, 0);
        button->setToolTip(QString::fromUtf16(SpeedTips[int(speed)]));
        connect(button, &GraphicButton::MouseUp, this, [this, speed] {
            SetRunSpeed(machine_, speed);
            Refresh();
        });
    }
    // Pause stands at 5·21+6 = 111 and step at 6·21+6 = 132.
    pause_->move(SpeedCount * Pitch + Gap, 0);
    connect(pause_, &GraphicButton::MouseUp, this, [this] {
        SetPaused(machine_, !machine_.pace.paused);
        Refresh();
    });
    step_->move((SpeedCount + 1) * Pitch + Gap, 0);
    SetButtonFaces(step_, QStringLiteral("pace_step"));
    step_->setToolTip(QStringLiteral(" Шаг: выполнить одну строку "));
    connect(step_, &GraphicButton::MouseUp, this, [this] {
        StepOneLine(machine_);
        Refresh();
    });
    // QRect::right is the last pixel column, hence the +1.
    resize(step_->geometry().right() + 1, step_->height());
    Refresh();
}

void SpeedControl::Refresh() {
    const RunPace& pace = machine_.pace;
    // drawn_ forces the first call through even when the pace matches the default shown values.
    if (drawn_ && pace.speed == shownSpeed_ && pace.paused == shownPaused_) return;
    drawn_ = true;
    shownSpeed_ = pace.speed;
    shownPaused_ = pace.paused;
    for (int i = 0; i < SpeedCount; ++i)
        SetButtonFaces(speeds_[i],
                       QLatin1String(SpeedArt[i]) +
                           (RunSpeed(i) == shownSpeed_ ? QStringLiteral("_on") : QString()));
    SetButtonFaces(pause_,
                   shownPaused_ ? QStringLiteral("pace_continue") : QStringLiteral("pace_pause"));
    pause_->setToolTip(shownPaused_ ? QStringLiteral(" Дальше ") : QStringLiteral(" Пауза "));
}

}  // namespace ziglet
