/*
 * Runs ziglet-run as a separate process for two jobs. MakeTaskTarget blocks until the runner has
 * written the target's PNG into a temporary folder, so it is meant for a worker thread.
 * TaskChecker starts a check without waiting: it writes the program to a temporary file and, when
 * the process finishes, turns its exit code and output into a CheckReport through ReadCheckReport.
 * A single-shot timer kills a runner that runs past its guard, and files_ keeps the temporary
 * folder until Done has read the difference image.
 */
#include "ui/task_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "tasks/task_file.h"

namespace ziglet {

namespace {

// Both runs end within their budgets of 5 s; this is only for a runner that hangs.
constexpr int CheckGuardMs = 30000;
constexpr int TargetGuardMs = 15000;

const QString CannotCheck = QStringLiteral("Не получилось проверить программу.");
const QString SolutionFails =
    QStringLiteral("Не получилось проверить: в решении задания ошибка. Скажи учителю.");

// The first line starting with name gives the rest of that line, trimmed: "STARS: 2" with "STARS:"
// gives "2"; no such line gives an empty string.
QString Field(const QStringList& lines, const QString& name) {
    for (const QString& line : lines)
        if (line.startsWith(name)) return line.mid(name.size()).trimmed();
    return QString();
}

}  // namespace

QString RunnerPath() {
    // A ZIGLET_RUN that is set but empty counts as unset.
    if (const QString named = qEnvironmentVariable("ZIGLET_RUN"); !named.isEmpty()) return named;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ziglet-run"));
}

TaskTarget MakeTaskTarget(const QString& taskPath, const QString& programFolder) {
    TaskTarget target;
    Task task;
    // A task that cannot be read gives an empty title and a null image.
    if (!ReadTaskFile(taskPath, task).isEmpty()) return target;
    target.title = task.title;
    QTemporaryDir files;
    if (!files.isValid()) return target;
    const QString png = files.filePath(QStringLiteral("target.png"));
    QProcess runner;
    runner.start(RunnerPath(), {QStringLiteral("--target"), taskPath, QStringLiteral("--folder"),
                                programFolder, QStringLiteral("--png"), png});
    // A runner past the guard is killed and waited for, so it has ended before runner is
    // destroyed; the image stays null.
    if (!runner.waitForFinished(TargetGuardMs)) {
        runner.kill();
        runner.waitForFinished();
        return target;
    }
    // Only a normal exit with code 0 loads the PNG; anything else leaves the image null.
    if (runner.exitStatus() == QProcess::NormalExit && runner.exitCode() == 0)
        target.image = QImage(png);
    return target;
}

CheckReport ReadCheckReport(int exitCode, const QByteArray& output, const QByteArray& errors) {
    CheckReport report;
    // The program's own messages and texts come first; the verdict is the last block.
    QStringList lines = QString::fromUtf8(output).split(u'\n');
    // Scans back from the end for the last line that is PASSED or FAILED; at ends one past it, or
    // at 0 when there is none. With lines "hello", "FAILED", "STARS: 0", at stops at 2, lines[1]
    // being FAILED.
    qsizetype at = lines.size();
    while (at > 0 && lines[at - 1].trimmed() != u"PASSED" && lines[at - 1].trimmed() != u"FAILED")
        --at;
    // Only exit codes 0 and 6 with a verdict line give a verdict; otherwise the report carries
    // only trouble, the solution's message when stderr mentions "solution fails".
    if ((exitCode != 0 && exitCode != 6) || at == 0) {
        report.trouble = errors.contains("solution fails") ? SolutionFails : CannotCheck;
        return report;
    }
    report.passed = lines[at - 1].trimmed() == u"PASSED";
    // Only lines after the verdict are searched, so the program's own printed text cannot pass for
    // STARS: or REASON:.
    lines = lines.mid(at);
    // A missing or non-numeric STARS gives 0 stars.
    report.stars = Field(lines, QStringLiteral("STARS:")).toInt();
    report.reason = Field(lines, QStringLiteral("REASON:"));
    return report;
}

TaskChecker::TaskChecker(QObject* parent) : QObject(parent) {
    guard_.setSingleShot(true);
    connect(&guard_, &QTimer::timeout, this, [this] {
        // The killed process still emits finished, so Done reports it as a crash, which reads as
        // CannotCheck.
        if (running()) process_.kill();
    });
    connect(&process_, &QProcess::finished, this, &TaskChecker::Done);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A runner that never started sends no finished.
        if (error == QProcess::FailedToStart) Done(-1, QProcess::CrashExit);
    });
}

TaskChecker::~TaskChecker() {
    Cancel();
}

void TaskChecker::Start(const QString& taskPath, const QString& programText,
                        const QString& programFolder) {
    Cancel();
    // A fresh temporary folder for each check, replacing any previous one.
    files_ = std::make_unique<QTemporaryDir>();
    const QString program = files_->filePath(QStringLiteral("программа.txt"));
    QFile file(program);
    const QByteArray bytes = programText.toUtf8();
    // Any failure to write the program file is reported as a runner that could not run would be.
    if (!files_->isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        // Said after Start returns, as every verdict is.
        QTimer::singleShot(0, this, [this] { Done(-1, QProcess::CrashExit); });
        return;
    }
    file.close();
    process_.start(RunnerPath(), {QStringLiteral("--check"), taskPath, QStringLiteral("--folder"),
                                  programFolder, QStringLiteral("--difference"),
                                  files_->filePath(QStringLiteral("отличия.png")), program});
    guard_.start(CheckGuardMs);
}

void TaskChecker::Cancel() {
    guard_.stop();
    if (!running()) return;
    // Signals are blocked while the process is killed and waited for, so Done never runs for a
    // cancelled check and running() is false afterwards.
    process_.blockSignals(true);
    process_.kill();
    process_.waitForFinished();
    process_.blockSignals(false);
}

void TaskChecker::Done(int exitCode, QProcess::ExitStatus status) {
    guard_.stop();
    // A crash or kill passes -1 and no output, which ReadCheckReport turns into CannotCheck.
    CheckReport report = status == QProcess::NormalExit
                             ? ReadCheckReport(exitCode, process_.readAllStandardOutput(),
                                               process_.readAllStandardError())
                             : ReadCheckReport(-1, {}, {});
    // The difference image is read only with a verdict; a missing file gives a null image, as for
    // a task that checks no drawing.
    if (report.trouble.isEmpty() && files_)
        report.difference = QImage(files_->filePath(QStringLiteral("отличия.png")));
    // Resetting removes the temporary folder, after the image has been loaded into memory.
    files_.reset();
    emit Finished(report);
}

}  // namespace ziglet
