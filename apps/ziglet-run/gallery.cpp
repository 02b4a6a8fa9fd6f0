#include "gallery.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <memory>

#include "exit_codes.h"
#include "gallery_page.h"
#include "output.h"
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
    const QString qtPath = QtPathOf(path);
    return !qtPath.isEmpty() && QFileInfo(qtPath).isDir();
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
    switch (ReadProgramFile(QtPathOf(entry.path), entry.text)) {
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

class Gallery {
public:
    Gallery(const GalleryRequest& request, std::vector<GalleryEntry>& entries,
            const QString& screens)
        : request_(request), entries_(entries), screens_(screens) {}

    void RunAll() {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].outcome == GalleryEntry::Outcome::NotRun)
                waiting_.push_back(i);
            else
                Done();
        }
        std::reverse(waiting_.begin(), waiting_.end());
        const int atOnce = std::max(1, QThread::idealThreadCount());
        for (int i = 0; i < atOnce && !waiting_.empty(); ++i) StartNext();
        if (running_ > 0) loop_.exec();
    }

private:
    void Done() {
        ++done_;
        PrintErrorLine(QStringLiteral("gallery: %1 of %2").arg(done_).arg(entries_.size()));
        std::fflush(stderr);
    }

    QString ScreenOf(size_t index) const { return screens_ + QStringLiteral("/%1.png").arg(index); }

    void StartNext() {
        const size_t index = waiting_.back();
        waiting_.pop_back();
        GalleryEntry& entry = entries_[index];
        const QByteArray folder =
            request_.folder.isEmpty() ? ParentOf(entry.path) : request_.folder;
        QStringList arguments = request_.runOptions;
        arguments << QStringLiteral("--png") << ScreenOf(index) << QStringLiteral("--folder")
                  << QtPathForChildProcess(folder) << QtPathForChildProcess(entry.path);

        auto* process = new QProcess;
        auto* output = new QByteArray;
        auto* errors = new QByteArray;
        auto keep = [](QByteArray* into, const QByteArray& bytes) {
            if (into->size() < OutputKept) into->append(bytes.left(OutputKept - into->size()));
        };
        QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                         [=] { keep(output, process->readAllStandardOutput()); });
        QObject::connect(process, &QProcess::readyReadStandardError, process,
                         [=] { keep(errors, process->readAllStandardError()); });
        auto* killer = new QTimer(process);
        killer->setSingleShot(true);
        const double killAfter = (request_.maxSeconds + KillMarginSeconds) * 1000;
        killer->start(int(std::min(killAfter, double(INT_MAX))));
        QObject::connect(killer, &QTimer::timeout, process, [&entry, process] {
            entry.outcome = GalleryEntry::Outcome::Killed;
            process->kill();
        });
        auto finish = [this, index, process, output, errors, killer,
                       keep](GalleryEntry::Outcome outcome) {
            killer->stop();
            GalleryEntry& e = entries_[index];
            keep(output, process->readAllStandardOutput());
            keep(errors, process->readAllStandardError());
            if (e.outcome != GalleryEntry::Outcome::Killed) e.outcome = outcome;
            e.exitCode = process->exitCode();
            for (const QString& line : Lines(*output))
                if (line.startsWith(QStringLiteral("MESSAGE: "))) e.messages << line.mid(9);
            e.errorLines = Lines(*errors);
            QFile screen(ScreenOf(index));
            if (screen.open(QIODevice::ReadOnly)) e.png = screen.readAll();
            screen.remove();
            delete output;
            delete errors;
            process->deleteLater();
            Done();
            --running_;
            if (!waiting_.empty())
                StartNext();
            else if (running_ == 0)
                loop_.quit();
        };
        QObject::connect(process, &QProcess::finished, process,
                         [=, this](int, QProcess::ExitStatus status) {
                             finish(status == QProcess::CrashExit &&
                                            entries_[index].outcome != GalleryEntry::Outcome::Killed
                                        ? GalleryEntry::Outcome::Crashed
                                        : GalleryEntry::Outcome::Finished);
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [=](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart)
                                 finish(GalleryEntry::Outcome::FailedToStart);
                         });
        ++running_;
        process->start(QCoreApplication::applicationFilePath(), arguments);
    }

    const GalleryRequest& request_;
    std::vector<GalleryEntry>& entries_;
    const QString screens_;
    std::vector<size_t> waiting_;
    int running_ = 0;
    size_t done_ = 0;
    QEventLoop loop_;
};

}  // namespace

int RunGallery(const GalleryRequest& request) {
    std::vector<GalleryEntry> entries;
    for (const QByteArray& input : request.inputs) {
        if (IsFolder(input))
            AddProgramsOfFolder(input, entries);
        else
            entries.push_back(EntryFor(input));
    }
    if (entries.empty()) {
        PrintErrorLine(QStringLiteral("ziglet-run: no program for the gallery"));
        return ExitUsage;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const GalleryEntry& a, const GalleryEntry& b) {
                         const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
                         return byName != 0 ? byName < 0 : a.path < b.path;
                     });
    for (GalleryEntry& entry : entries) ReadText(entry);

    QTemporaryDir screens;
    if (!screens.isValid()) {
        PrintErrorLine(
            QStringLiteral("ziglet-run: cannot make a temporary folder for the screens"));
        return ExitUsage;
    }
    Gallery(request, entries, screens.path()).RunAll();

    // The page is named after the class's folder when it is one.
    QByteArray only = request.inputs.size() == 1 ? request.inputs.front() : QByteArray();
    while (only.size() > 1 && only.endsWith('/')) only.chop(1);
    const QString title = IsFolder(only) ? QFile::decodeName(NameOf(only)) : QString();
    if (!WriteFileAt(request.page, GalleryPage(title, entries))) {
        PrintErrorLine(QStringLiteral("ziglet-run: Не могу сохранить файл: ") +
                       QFile::decodeName(request.page));
        return ExitUsage;
    }
    return ExitOk;
}

}  // namespace ziglet
