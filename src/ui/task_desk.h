// The task a child is doing in the workbench: opened from the library's tab
// "Задания" as a new program (after the save-changes prompt) with the task's
// starter program in the editor, its panel, its target faint on the game
// screen and its words as the level's limit; checked by ziglet-run; closed
// with its panel.
#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include "tasks/task.h"
#include "ui/task_runner.h"

namespace ziglet {

class Machine;
class PanelWindow;
class ProgramFiles;
class TargetOverlay;
class TaskMaker;
class TaskPanel;

class TaskDesk : public QObject {
    Q_OBJECT
public:
    TaskDesk(PanelWindow& window, Machine& machine, ProgramFiles* files, QWidget* gameScreen);
    // The maker's session ends on a whole window: the window deletes this first.
    ~TaskDesk() override;

    // Opens the task in the file; a file that is no task is said in a message.
    void OpenTask(const QString& path);
    // The panel's close button: every run is free again.
    void CloseTask();
    // "Проверить": the editor's program against the task, off the window's thread.
    void Check();
    // "Сделать задание".
    void MakeTask();

    bool taskOpen() const { return !path_.isEmpty(); }
    TaskPanel* panel() const { return panel_; }
    TargetOverlay* overlay() const { return overlay_; }
    TaskMaker* maker() const { return maker_; }
    TaskChecker* checker() const { return checker_; }
    // The target is being drawn.
    bool targetPending() const { return target_.isRunning(); }

signals:
    // A task was made and saved at this path.
    void TaskMade(const QString& path);

private:
    void Start(const QString& path, const Task& task);
    void ShowOverlay();

    PanelWindow& window_;
    Machine& machine_;
    ProgramFiles* files_;
    TaskPanel* panel_;
    TargetOverlay* overlay_;
    TaskMaker* maker_;
    TaskChecker* checker_;
    QFutureWatcher<TaskTarget> target_;
    QString path_;  // the open task's file; empty when none
};

}  // namespace ziglet
