/*
 * Keeps versions of the program text in a history folder per program, handing each write to a
 * one-thread pool so jobs run in the order they were queued. CurrentFolder caches the last kept
 * text per folder and, when the program changes, waits for pending writes and reloads the newest
 * readable version from disk. Saves, opens and run starts go through Keep, which skips a text
 * equal to the last kept one. RunEnded queues a small screen picture that is added to the last
 * version's file and reused by later saves. Only the first write fault is shown, held back while a
 * run is on.
 */
#include "ui/program_history.h"

#include <QtConcurrent>

#include "ui/changed_lines.h"
#include "ui/message_panel.h"
#include "ui/panel_window.h"
#include "ui/small_screen.h"

namespace ziglet {

ProgramHistory::ProgramHistory(PanelWindow& window) : QObject(window.widget()), window_(window) {
    // One writer, so that the versions are written in the order they were kept.
    writer_.setMaxThreadCount(1);
}

ProgramHistory::~ProgramHistory() {
    WaitForWrites();
}

QString ProgramHistory::CurrentFolder() {
    const QString file = programFile ? programFile() : QString();
    const QString folder = ProgramHistoryFolder(window_.host().ProgramFolder(), file);
    if (folder != folder_) {
        // Another program: what it kept last is on disk.
        WaitForWrites();
        folder_ = folder;
        const HistoryStore store(folder);
        const QList<StoredVersion> versions = store.Versions();
        lastText_.reset();
        lastFile_ = std::make_shared<QString>();
        // Stored versions are walked from the newest back, stopping at the first that reads; with
        // none readable lastText_ stays empty.
        for (auto v = versions.crbegin(); v != versions.crend() && !lastText_; ++v) {
            if (const std::optional<HistoryVersion> version = HistoryStore::Read(v->path)) {
                lastText_ = version->text;
                *lastFile_ = v->path;
            }
        }
        lastPicture_ = std::make_shared<QImage>();
    }
    return folder_;
}

void ProgramHistory::Keep(const QString& text, VersionKind kind) {
    const QString folder = CurrentFolder();
    // An empty lastText_ never equals a text, so the first Keep in a folder without readable
    // history always writes.
    if (lastText_ == text) return;  // nothing that is not kept already
    HistoryVersion version;
    version.time = QDateTime::currentDateTimeUtc();
    version.kind = kind;
    version.text = text;
    const QString previous = lastText_.value_or(QString());
    lastText_ = text;
    // The write job fills this fresh pointer with the path it names; jobs queued later share it
    // and, with one writer, find it set.
    lastFile_ = std::make_shared<QString>();
    // A save without a run of its own shows the last run's screen.
    std::shared_ptr<QImage> picture = kind == VersionKind::Save ? lastPicture_ : nullptr;
    Queue([folder, version, previous, picture, file = lastFile_]() mutable {
        version.changedLines = ChangedLines(previous, version.text);
        if (picture) version.picture = *picture;
        HistoryStore store(folder);
        const HistoryFault fault = store.Write(version, file.get());
        // Thinning runs only after a successful write.
        if (fault == HistoryFault::None) store.Thin(QDateTime::currentDateTimeUtc());
        return fault;
    });
}

void ProgramHistory::Saved(const QString& text) {
    Keep(text, VersionKind::Save);
}

void ProgramHistory::Opened(const QString& text) {
    Keep(text, VersionKind::Open);
}

void ProgramHistory::RunStarting(const QString& text) {
    Keep(text, VersionKind::Run);
}

void ProgramHistory::RunEnded(const QImage& screen, const QString& text) {
    ShowUntold();
    // With no kept version there is nothing to attach the screen to.
    if (!lastText_) return;
    lastText_ = text;
    if (screen.isNull()) return;
    // A fresh image, so that saves queued earlier keep the previous run's picture.
    lastPicture_ = std::make_shared<QImage>();
    // A copy of its own: the next run draws into the machine's screen at once.
    Queue([folder = folder_, screen = screen.copy(), picture = lastPicture_, file = lastFile_] {
        *picture = SmallScreen(screen, PictureWidth, PictureHeight);
        // Nothing when the version was never written.
        if (file->isEmpty()) return HistoryFault::None;
        std::optional<HistoryVersion> version = HistoryStore::Read(*file);
        if (!version) return HistoryFault::None;
        version->picture = *picture;
        return HistoryStore(folder).Write(*version, file.get());
    });
}

QList<HistoryVersion> ProgramHistory::Versions() {
    const HistoryStore store(CurrentFolder());
    // Waiting before listing makes every queued version visible.
    WaitForWrites();
    QList<HistoryVersion> versions;
    const QList<StoredVersion> stored = store.Versions();
    for (auto v = stored.crbegin(); v != stored.crend(); ++v)
        if (std::optional<HistoryVersion> version = HistoryStore::Read(v->path))
            versions << *version;
    return versions;
}

void ProgramHistory::Queue(std::function<HistoryFault()> write) {
    // The continuation runs on this object's thread, where the message panel can be touched.
    QtConcurrent::run(&writer_, std::move(write)).then(this, [this](HistoryFault fault) {
        Tell(fault);
    });
}

void ProgramHistory::Tell(HistoryFault fault) {
    if (fault == HistoryFault::None || told_) return;
    told_ = true;
    untold_ = HistoryFaultMessage(fault);
    // During a run the message waits in untold_ until RunEnded shows it.
    if (!window_.machine().run.running) ShowUntold();
}

void ProgramHistory::ShowUntold() {
    if (untold_.isEmpty()) return;
    QString text = std::exchange(untold_, QString());
    if (window_.messagePanel()->isVisible())
        text = window_.messagePanel()->text() + QStringLiteral("\r\n\r\n") + text;
    window_.ShowMessage(text);
}

}  // namespace ziglet
