// "Сделать задание": a teacher names a task and writes what to do; the
// program in the editor becomes its solution. The task is saved in Задания
// only once its solution runs, so that no class gets a task that cannot pass.
#pragma once

#include <QFutureWatcher>
#include <QString>
#include <QTemporaryDir>

#include "ui/task_runner.h"
#include "ui/tool_dialog.h"

class QLineEdit;
class QPlainTextEdit;

namespace ziglet {

class GraphicLabel;
struct Task;

inline const QString TasksFolder = QStringLiteral("Задания");

// "NN-название.txt": the number after the highest in the folder, the title in
// lower case with blanks as dashes and nothing a file name cannot hold.
QString NewTaskFileName(const QString& folder, const QString& title);

class TaskMaker : public ToolDialog {
    Q_OBJECT
public:
    explicit TaskMaker(PanelWindow& window);

    QLineEdit* titleEdit() const { return title_; }
    QPlainTextEdit* statementEdit() const { return statement_; }
    GraphicLabel* saveButton() const { return save_; }
    // The solution's trial run is under way.
    bool trying() const { return trial_.isRunning(); }

    void Save();

signals:
    // A task was saved at this path.
    void Made(const QString& path);

protected:
    void Opening() override;

private:
    void Tried(const QString& path);

    QLineEdit* title_;
    QPlainTextEdit* statement_;
    GraphicLabel* save_;
    QTemporaryDir trials_;  // where a task waits for its solution's trial
    QString pending_;       // the task's file being tried, not yet in Задания
    QString final_;         // where it goes when its solution runs
    QFutureWatcher<TaskTarget> trial_;
};

}  // namespace ziglet
