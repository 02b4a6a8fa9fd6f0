/*
 * Ties an open task to the workbench. OpenTask reads the file and, once the new-program prompt is
 * answered, Start puts the starter text in the editor, limits the machine's words, fills and shows
 * the panel, and draws the target on a worker thread whose result reaches both the panel and the
 * overlay. The open task is known only by path_, which taskOpen tests, so CloseTask and Check act
 * on that one field. The checker is cancelled before a new task starts and on close, so a late
 * report cannot land on the next task.
 */
#include "ui/task_desk.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include "core/machine.h"
#include "tasks/task_file.h"
#include "tasks/verdict.h"
#include "ui/panel_window.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/target_overlay.h"
#include "ui/task_maker.h"
#include "ui/task_panel.h"
#include "ui/workbench_host.h"

namespace ziglet {

namespace {

// Over the edit buttons, between the editor and the library, above Пуск.
const QPoint PanelPlace(480, 100);

}  // namespace

TaskDesk::TaskDesk(PanelWindow& window, Machine& machine, ProgramFiles* files, QWidget* gameScreen)
    : QObject(window.widget()),
      window_(window),
      machine_(machine),
      files_(files),
      panel_(new TaskPanel(window.widget())),
      overlay_(new TargetOverlay(gameScreen)),
      maker_(new TaskMaker(window)),
      checker_(new TaskChecker(this)) {
    // A run's screen covers the panel.
    panel_->stackUnder(gameScreen);
    connect(panel_, &FloatingPanel::Closed, this, &TaskDesk::CloseTask);
    connect(panel_, &TaskPanel::CheckWanted, this, &TaskDesk::Check);
    connect(panel_, &TaskPanel::TargetSwitched, this, &TaskDesk::ShowOverlay);
    connect(checker_, &TaskChecker::Finished, panel_, &TaskPanel::ShowReport);
    // Runs on the window's thread when MakeTaskTarget returns; a null image, when the target could
    // not be drawn, clears both the panel's picture and the overlay.
    connect(&target_, &QFutureWatcher<TaskTarget>::finished, this, [this] {
        const QImage image = target_.result().image;
        panel_->ShowTarget(image);
        overlay_->setTarget(image);
    });
    connect(maker_, &TaskMaker::Made, this, &TaskDesk::TaskMade);
}

TaskDesk::~TaskDesk() {
    // The maker is deleted here rather than left to ownership elsewhere, so its session ends while
    // the window it uses still exists.
    delete maker_;
}

void TaskDesk::OpenTask(const QString& path) {
    Task task;
    // A non-empty result is the reason the file is no task; in that case the editor and the
    // current task are left as they were.
    if (const QString why = ReadTaskFile(path, task); !why.isEmpty()) {
        window_.ShowMessage(QStringLiteral("Не могу открыть задание ") +
                            QFileInfo(path).fileName() + QStringLiteral(":\r\n") + why);
        return;
    }
    // A new program, after the prompt to save the one in the editor.
    files_->NewClick([this, path, task] { Start(path, task); });
}

void TaskDesk::Start(const QString& path, const Task& task) {
    checker_->Cancel();
    path_ = path;
    if (!task.starter.isEmpty()) window_.editor()->setCrLfText(task.starter);
    // The previous limit is dropped first, so a task without words leaves every word allowed.
    machine_.rules.allowedWords.reset();
    if (!task.words.isEmpty()) machine_.rules.allowedWords = AllowedWordRows(task.words);
    panel_->ShowTask(task);
    // The old target is cleared at once; the new one arrives when the worker below finishes.
    overlay_->setTarget(QImage());
    // A panel the user has dragged keeps its place from task to task.
    if (!panel_->movedByHand()) panel_->MoveInside(PanelPlace);
    panel_->show();
    ShowOverlay();
    target_.setFuture(QtConcurrent::run(MakeTaskTarget, path, window_.host().ProgramFolder()));
}

void TaskDesk::CloseTask() {
    checker_->Cancel();
    path_.clear();
    machine_.rules.allowedWords.reset();
    panel_->hide();
    ShowOverlay();
}

void TaskDesk::Check() {
    // One check at a time: a click while one runs is ignored.
    if (!taskOpen() || checker_->running()) return;
    panel_->ShowChecking();
    checker_->Start(path_, window_.editor()->crLfText(), window_.host().ProgramFolder());
}

void TaskDesk::MakeTask() {
    maker_->OpenTool();
}

void TaskDesk::ShowOverlay() {
    overlay_->setVisible(taskOpen() && panel_->targetSwitch()->isChecked());
    overlay_->lower();  // under the buttons and panels of the screen
}

}  // namespace ziglet
