// A task's target and check are run by ziglet-run, in a process of its own: a
// child's endless or crashing program never holds the window, and both run
// the very code the class's gallery runs.
#pragma once

#include <QImage>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <memory>

class QTemporaryDir;

namespace ziglet {

// ziglet-run beside the workbench's own program, or the one $ZIGLET_RUN names.
QString RunnerPath();

// The task's target (ziglet-run --target): the solution's last screen with its
// background clear, and the task's title. Waits for the process: for a worker
// thread. A null image when the solution fails or the task cannot be read.
struct TaskTarget {
    QImage image;
    QString title;
};
TaskTarget MakeTaskTarget(const QString& taskPath, const QString& programFolder);

// What ziglet-run --check said.
struct CheckReport {
    bool passed = false;
    int stars = 0;
    QString reason;     // for the child: "Получилось!" or what is wrong
    QImage difference;  // missing red, extra blue; null when the task checks no drawing
    QString trouble;    // why there is no verdict: the check itself failed
};

// The report in ziglet-run --check's output and exit code.
CheckReport ReadCheckReport(int exitCode, const QByteArray& output, const QByteArray& errors);

// One check at a time, the window never waiting for it.
class TaskChecker : public QObject {
    Q_OBJECT
public:
    explicit TaskChecker(QObject* parent);
    ~TaskChecker() override;

    // Checks the program's text against the task; Finished follows.
    void Start(const QString& taskPath, const QString& programText, const QString& programFolder);
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Stops a check under way; no Finished follows.
    void Cancel();

signals:
    void Finished(const CheckReport& report);

private:
    void Done(int exitCode, QProcess::ExitStatus status);

    QProcess process_;
    QTimer guard_;  // kills a runner that hangs
    std::unique_ptr<QTemporaryDir> files_;
};

}  // namespace ziglet
