// "Сделать задание": a teacher names a task, writes what to do and, if they
// like, which words the class may use and what is compared; the program in
// the editor becomes its solution. The task is saved in Задания only once its
// solution passes it (ziglet-run --check), so that no class gets a task that
// cannot be done.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <array>

#include "ui/tool_dialog.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace ziglet {

class GraphicLabel;
class TaskChecker;
struct CheckReport;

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
    QLineEdit* wordsEdit() const { return words_; }
    // "рисунок", "место", "текст".
    QCheckBox* checkBox(int k) const { return checks_[k]; }
    GraphicLabel* saveButton() const { return save_; }
    // The solution's trial is under way.
    bool trying() const;

    void Save();

signals:
    // A task was saved at this path.
    void Made(const QString& path);

protected:
    void Opening() override;

private:
    void Tried(const CheckReport& report);

    QLineEdit* title_;
    QPlainTextEdit* statement_;
    QLineEdit* words_;
    std::array<QCheckBox*, 3> checks_{};
    GraphicLabel* save_;
    TaskChecker* trial_;
    QTemporaryDir trials_;  // where a task waits for its solution's trial
    QString pending_;       // the task's file being tried, not yet in Задания
    QString final_;         // where it goes when its solution passes
};

}  // namespace ziglet
