#include "ui/watch_control.h"

#include <QApplication>
#include <QKeyEvent>

#include "core/editor_lines.h"
#include "core/machine.h"
#include "core/run_pace.h"
#include "ui/art.h"
#include "ui/code_panel.h"
#include "ui/graphic_button.h"
#include "ui/grid_overlay.h"
#include "ui/values_panel.h"

namespace ziglet {

namespace {

constexpr int Pitch = 21;              // from one button to the next, as the speeds'
constexpr int FastUpdatePeriod = 100;  // milliseconds between looks at Быстро
const QPoint ValuesPlace(10, 36);      // below the buttons' row, at the left
constexpr int CodeMargin = 10;

// A toggle's faces: NAME, or NAME_on while its panel is shown.
void SetToggleFaces(GraphicButton* button, const QString& art, bool on) {
    SetButtonFaces(button, art + (on ? QStringLiteral("_on") : QString()));
}

// Is the line's text read at a pace a child can follow?
bool CodeShown(const RunPace& pace) {
    return pace.paused || pace.speed == RunSpeed::Slow || pace.speed == RunSpeed::Steps;
}

}  // namespace

WatchControl::WatchControl(Machine& machine, Editor& editor, QWidget* window, QWidget* gameScreen)
    : QWidget(gameScreen),
      machine_(machine),
      editor_(editor),
      gameScreen_(gameScreen),
      valuesButton_(new GraphicButton(this)),
      gridButton_(new GraphicButton(this)),
      values_(new ValuesPanel(window)),
      code_(new CodePanel(gameScreen)),
      grid_(new GridOverlay(gameScreen)) {
    valuesButton_->setToolTip(QStringLiteral(" Значения: переменные, черепаха и картинки "));
    gridButton_->setToolTip(QStringLiteral(" Сетка: где какие x и y "));
    gridButton_->move(Pitch, 0);
    connect(valuesButton_, &GraphicButton::MouseUp, this,
            [this] { SetValuesShown(!values_->isVisible()); });
    connect(gridButton_, &GraphicButton::MouseUp, this,
            [this] { SetGridShown(!grid_->isVisible()); });
    connect(values_, &FloatingPanel::Closed, this, [this] { SetValuesShown(false); });
    connect(code_, &FloatingPanel::Closed, this, [this] {
        // The strip shows the line at once instead.
        codeClosed_ = true;
        if (machine_.run.running) AnnounceLineAhead(machine_);
    });
    fastUpdates_.setInterval(FastUpdatePeriod);
    connect(&fastUpdates_, &QTimer::timeout, this, [this] {
        // At the slower speeds every line refreshes them already.
        if (values_->isVisible() && machine_.run.running &&
            (AtFullSpeed(machine_.pace.speed) || machine_.pace.mainDone) && !machine_.pace.paused)
            Refresh(true);
    });
    RefreshFaces();  // the buttons take their pictures' size
    resize(gridButton_->geometry().right() + 1, valuesButton_->height());
}

WatchControl::~WatchControl() {
    qApp->removeEventFilter(this);
}

void WatchControl::RefreshFaces() {
    SetToggleFaces(valuesButton_, QStringLiteral("watch_values"), values_->isVisible());
    SetToggleFaces(gridButton_, QStringLiteral("watch_grid"), grid_->isVisible());
}

void WatchControl::Refresh(bool markChanges) {
    values_->Update(machine_, markChanges);
}

void WatchControl::SetValuesShown(bool shown) {
    valuesWanted_ = shown;
    if (!shown) closedThisRun_ = true;
    if (shown) {
        Refresh(false);
        if (!values_->movedByHand()) values_->MoveInside(ValuesPlace);
        values_->show();
        values_->raise();
    } else {
        values_->hide();
        KeepAfterRun(false);
    }
    RefreshFaces();
}

void WatchControl::SetGridShown(bool shown) {
    grid_->setGeometry(gameScreen_->rect());
    grid_->setVisible(shown);
    // The buttons and panels stay above the grid, to be clicked.
    if (shown) grid_->stackUnder(this);
    RefreshFaces();
}

void WatchControl::GameScreenShown(bool shown) {
    code_->hide();
    if (shown) {
        KeepAfterRun(false);
        closedThisRun_ = codeClosed_ = false;
        values_->Forget();
        if (valuesWanted_) SetValuesShown(true);
        grid_->setGeometry(gameScreen_->rect());
        fastUpdates_.start();
        return;
    }
    fastUpdates_.stop();
    if (!values_->isVisible()) return;
    // A run that stopped with an error leaves its values readable until Esc,
    // so that a child can see why; one the child ended goes with its screen.
    if (machine_.pace.endedInError) {
        Refresh(true);
        KeepAfterRun(true);
    } else {
        values_->hide();
        RefreshFaces();
    }
}

bool WatchControl::LineAhead(int line, const QList<QRect>& shown) {
    const RunPace& pace = machine_.pace;
    // Paused or stepping, the values are what a child looks at next.
    if (pace.paused && !values_->isVisible() && !closedThisRun_ && machine_.run.running)
        SetValuesShown(true);
    if (values_->isVisible() && line > 0) Refresh(true);
    if (line <= 0 || !CodeShown(pace) || codeClosed_) {
        code_->hide();
        return false;
    }
    // The editor's text once, not once for each of the lines shown.
    const QString text = editor_.EditorText();
    code_->ShowAround(line, machine_.program.LineCount(),
                      [&text](int k) { return ReadEditorLine(text, k).text; });
    if (!code_->movedByHand()) {
        // At the bottom right, or the top right while the turtle or a picture is there.
        const QRect bottom(gameScreen_->width() - code_->width() - CodeMargin,
                           gameScreen_->height() - code_->height() - CodeMargin, code_->width(),
                           code_->height());
        bool covered = false;
        for (const QRect& box : shown) covered = covered || box.intersects(bottom);
        code_->MoveInside(covered ? QPoint(bottom.x(), ValuesPlace.y()) : bottom.topLeft());
    }
    code_->show();
    code_->raise();
    return true;
}

void WatchControl::Raise() {
    if (values_->isVisible()) values_->raise();
}

void WatchControl::KeepAfterRun(bool kept) {
    if (kept == keptAfterRun_) return;
    keptAfterRun_ = kept;
    if (kept)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool WatchControl::eventFilter(QObject* watched, QEvent* event) {
    // Esc puts away what the run left; the key goes on to whoever has it.
    if (keptAfterRun_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        values_->hide();
        KeepAfterRun(false);
        RefreshFaces();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ziglet
