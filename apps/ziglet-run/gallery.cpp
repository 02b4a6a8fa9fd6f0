#include "gallery.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <map>
#include <memory>

#include "caught_signals.h"
#include "exit_codes.h"
#include "gallery_page_writer.h"
#include "output.h"
#include "output_check.h"
#include "platform/folder_entries.h"
#include "platform/native_path.h"
#include "platform/program_file.h"

namespace ziglet {

namespace {

// A run that is still going this long after its own --max-seconds has hung
// where the budget is not checked (or the machine is swamped): it is killed.
constexpr double KillMarginSeconds = 15;
// What is kept of a run's output; a program that prints a sound a frame for a
// minute says nothing more useful after this.
constexpr qsizetype OutputKept = 256 * 1024;

QByteArray NameOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.mid(slash + 1);
}

GalleryEntry EntryFor(const QByteArray& path) {
    GalleryEntry entry;
    entry.path = path;
    entry.name = QFile::decodeName(NameOf(path));
    return entry;
}

bool IsFolder(const QByteArray& path) {
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Every .txt in the folder, but not the workbench's backup.txt: each run
// writes one there.
void AddProgramsOfFolder(const QByteArray& folder, std::vector<GalleryEntry>& entries) {
    const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
    for (const QByteArray& name : EntryNamesIn(folder)) {
        if (!name.toLower().endsWith(".txt") || name.toLower() == "backup.txt") continue;
        if (IsFolder(prefix + name)) continue;
        entries.push_back(EntryFor(prefix + name));
    }
}

void ReadText(GalleryEntry& entry) {
    const QtPath path(entry.path);
    switch (ReadProgramFile(path.path(), entry.text)) {
        case ReadResult::Ok:
            return;
        case ReadResult::Missing:
            entry.whyUnreadable = QStringLiteral("файл не найден");
            break;
        case ReadResult::TooLarge:
            entry.whyUnreadable = QStringLiteral("файл слишком велик");
            break;
        case ReadResult::Unreadable:
            entry.whyUnreadable = QStringLiteral("файл не читается");
            break;
    }
    entry.outcome = GalleryEntry::Outcome::Unreadable;
}

QStringList Lines(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// A run's picture, read and removed.
QByteArray TakeFile(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    file.remove();
    return bytes;
}

// One line of --check's verdict into the entry.
void ReadVerdictLine(const QString& line, GalleryEntry& e) {
    if (line == u"PASSED" || line == u"FAILED") {
        e.checked = true;
        e.passed = line == u"PASSED";
    } else if (line.startsWith(QStringLiteral("MATCHED: "))) {
        e.matched = line.mid(9);
    } else if (line.startsWith(QStringLiteral("STARS: "))) {
        e.stars = line.mid(7).toInt();
    } else if (line.startsWith(QStringLiteral("REASON: "))) {
        e.reason = TextFromVisible(line.mid(8));
    }
}

void Keep(QByteArray& into, const QByteArray& bytes) {
    if (into.size() < OutputKept) into.append(bytes.left(OutputKept - into.size()));
}

// Runs the programs, as many at once as the machine has cores, and hands each
// finished one to the page. Only the runs going on are held in memory.
class Gallery {
public:
    Gallery(const GalleryRequest& request, const std::vector<GalleryEntry>& entries,
            const QString& screens, GalleryPageWriter& page)
        : request_(request), entries_(entries), screens_(screens), page_(page) {}

    ~Gallery() {
        // Killed and waited for by their destructors, none of it reported.
        for (auto& [index, run] : running_) run.process->disconnect();
    }

    void RunAll() {
        if (request_.solution && !WriteSolutionRun(SolutionFile(), *request_.solution)) {
            failed_ = true;
            return;
        }
        const int atOnce = std::max(1, QThread::idealThreadCount());
        for (int i = 0; i < atOnce; ++i) StartNext();
        if (!running_.empty()) loop_.exec();
    }

    // The solution's run could not be written for the runs.
    bool failed() const { return failed_; }

    // Stops where it stands: no run is started, and those going on are killed.
    void Abandon() {
        abandoned_ = true;
        loop_.quit();
    }

private:
    // A run going on: its program, the names its process was given for the
    // program and its folder, and what it has said so far.
    struct Run {
        GalleryEntry entry;
        std::unique_ptr<QtPath> program, folder;
        std::unique_ptr<QProcess> process;
        QByteArray output, errors;
    };

    QString ScreenOf(size_t index) const { return screens_ + QStringLiteral("/%1.png").arg(index); }
    QString SolutionFile() const { return screens_ + QStringLiteral("/solution.run"); }
    QString DifferenceOf(size_t index) const {
        return screens_ + QStringLiteral("/%1-difference.png").arg(index);
    }

    void Done(size_t index, const GalleryEntry& entry) {
        page_.Add(index, entry);
        ++done_;
        PrintErrorLine(QStringLiteral("gallery: %1 of %2").arg(done_).arg(entries_.size()));
    }

    // Starts the next program that can be run; those that cannot be read go
    // on the page at once.
    void StartNext() {
        while (next_ < entries_.size() && !abandoned_) {
            const size_t index = next_++;
            GalleryEntry entry = entries_[index];
            ReadText(entry);
            if (entry.outcome == GalleryEntry::Outcome::Unreadable) {
                Done(index, entry);
                continue;
            }
            Start(index, std::move(entry));
            return;
        }
    }

    void Start(size_t index, GalleryEntry entry) {
        Run& run = running_[index];
        run.entry = std::move(entry);
        run.program = std::make_unique<QtPath>(run.entry.path);
        run.folder = std::make_unique<QtPath>(request_.folder.isEmpty() ? ParentOf(run.entry.path)
                                                                        : request_.folder);
        QStringList arguments = request_.runOptions;
        if (task_)
            arguments << QStringLiteral("--check") << task_->ForChildProcess()
                      << QStringLiteral("--solution-run") << SolutionFile()
                      << QStringLiteral("--difference") << DifferenceOf(index);
        arguments << QStringLiteral("--escaped-breaks") << QStringLiteral("--png")
                  << ScreenOf(index) << QStringLiteral("--folder") << run.folder->ForChildProcess()
                  << run.program->ForChildProcess();

        run.process = std::make_unique<QProcess>();
        QProcess* process = run.process.get();
        process->setChildProcessModifier(CaughtSignals::RestoreInChild);
        QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                         [&run] { Keep(run.output, run.process->readAllStandardOutput()); });
        QObject::connect(process, &QProcess::readyReadStandardError, process,
                         [&run] { Keep(run.errors, run.process->readAllStandardError()); });
        auto* killer = new QTimer(process);
        killer->setSingleShot(true);
        const double killAfter = (request_.maxSeconds + KillMarginSeconds) * 1000;
        killer->start(int(std::min(killAfter, double(INT_MAX))));
        QObject::connect(killer, &QTimer::timeout, process, [&run] {
            run.entry.outcome = GalleryEntry::Outcome::Killed;
            run.process->kill();
        });
        QObject::connect(
            process, &QProcess::finished, process, [this, index](int, QProcess::ExitStatus status) {
                Finish(index, status == QProcess::CrashExit ? GalleryEntry::Outcome::Crashed
                                                            : GalleryEntry::Outcome::Finished);
            });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [this, index](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart)
                                 Finish(index, GalleryEntry::Outcome::FailedToStart);
                         });
        process->start(QCoreApplication::applicationFilePath(), arguments);
    }

    void Finish(size_t index, GalleryEntry::Outcome outcome) {
        const auto found = running_.find(index);
        if (found == running_.end()) return;
        Run& run = found->second;
        QProcess* process = run.process.release();
        Keep(run.output, process->readAllStandardOutput());
        Keep(run.errors, process->readAllStandardError());
        GalleryEntry& e = run.entry;
        if (e.outcome != GalleryEntry::Outcome::Killed) e.outcome = outcome;
        e.exitCode = process->exitCode();
        for (const QString& line : Lines(run.output))
            if (line.startsWith(QStringLiteral("MESSAGE: ")))
                e.messages << TextFromVisible(line.mid(9));
            else if (task_)
                ReadVerdictLine(line, e);
        e.errorLines = Lines(run.errors);
        e.png = TakeFile(ScreenOf(index));
        if (task_) e.difference = TakeFile(DifferenceOf(index));
        // Its pipes close with it; this slot is still running in it.
        process->disconnect();
        process->deleteLater();
        Done(index, e);
        running_.erase(found);  // the program's descriptors go with it
        StartNext();
        if (running_.empty()) loop_.quit();
    }

    const GalleryRequest& request_;
    // The task's name for the runs, kept open: a name that is not UTF-8 too.
    const std::unique_ptr<QtPath> task_ =
        request_.task.isEmpty() ? nullptr : std::make_unique<QtPath>(request_.task);
    const std::vector<GalleryEntry>& entries_;
    const QString screens_;
    GalleryPageWriter& page_;
    std::map<size_t, Run> running_;
    size_t next_ = 0;
    size_t done_ = 0;
    bool abandoned_ = false;
    bool failed_ = false;
    QEventLoop loop_;
};

std::vector<GalleryEntry> ProgramsOf(const GalleryRequest& request) {
    std::vector<GalleryEntry> entries;
    for (const QByteArray& input : request.inputs) {
        if (IsFolder(input))
            AddProgramsOfFolder(input, entries);
        else
            entries.push_back(EntryFor(input));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const GalleryEntry& a, const GalleryEntry& b) {
                         const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
                         return byName != 0 ? byName < 0 : a.path < b.path;
                     });
    return entries;
}

int Fail(const QString& text) {
    PrintErrorLine(QStringLiteral("ziglet-run: ") + text);
    return ExitUsage;
}

int RunGalleryCaught(const GalleryRequest& request, CaughtSignals& caught) {
    const std::vector<GalleryEntry> entries = ProgramsOf(request);
    if (entries.empty()) return Fail(QStringLiteral("no program for the gallery"));
    if (!request.folder.isEmpty() && !IsFolder(request.folder))
        return Fail(QStringLiteral("Папка не найдена: ") +
                    VisibleText(QFile::decodeName(request.folder)));
    std::vector<FileIdentity> programs;
    for (const GalleryEntry& entry : entries)
        if (const auto identity = IdentityOfNative(entry.path)) programs.push_back(*identity);
    // The task is an input too: the page never replaces it.
    if (const auto identity =
            request.task.isEmpty() ? std::nullopt : IdentityOfNative(request.task))
        programs.push_back(*identity);
    const CheckedOutput target = CheckOutput(request.page, programs);
    if (!target.refusal.isEmpty()) return Fail(target.refusal);

    QTemporaryDir screens;
    if (!screens.isValid())
        return Fail(QStringLiteral("cannot make a temporary folder for the screens"));
    OutputFile page(target.path);
    if (!page.isOpen()) return Fail(CannotSave(request.page));

    // The page is named after the class's folder when it is one.
    QByteArray only = request.inputs.size() == 1 ? request.inputs.front() : QByteArray();
    while (only.size() > 1 && only.endsWith('/')) only.chop(1);
    const QString title = IsFolder(only) ? QFile::decodeName(NameOf(only)) : QString();
    GalleryPageWriter writer(page, screens.path(), title, entries.size(), !request.task.isEmpty());
    Gallery gallery(request, entries, screens.path(), writer);
    caught.WhenCaught([&gallery] { gallery.Abandon(); });
    gallery.RunAll();
    if (gallery.failed()) return Fail(QStringLiteral("cannot write the solution's run"));
    if (caught.arrived()) return ExitUsage;  // see RunGallery
    if (!writer.Finish()) return Fail(CannotSave(request.page));
    return ExitOk;
}

}  // namespace

int RunGallery(const GalleryRequest& request) {
    CaughtSignals caught;
    const int code = RunGalleryCaught(request, caught);
    // As a shell reports a process that a signal ended: 130 for SIGINT.
    return caught.arrived() ? 128 + caught.arrived() : code;
}

}  // namespace ziglet
