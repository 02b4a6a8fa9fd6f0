// The workbench keeps every version of a program: each save, and each run whose
// text differs from the version kept last, with the run's last screen, small.
// The files are written one after another on a thread of their own, so a save
// or a run never waits for them; a version that could not be written is told
// once a session, after the run when one is on, and never stops the save or run.
#pragma once

#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <optional>

#include "ui/history_store.h"

namespace ziglet {

class PanelWindow;

class ProgramHistory : public QObject {
    Q_OBJECT
public:
    explicit ProgramHistory(PanelWindow& window);
    // Waits for the versions still being written.
    ~ProgramHistory() override;

    // The program's file; empty while it has none.
    std::function<QString()> programFile;

    static constexpr int PictureWidth = 160;
    static constexpr int PictureHeight = 120;

    // A save of the program's text.
    void Saved(const QString& text);
    // A file read into the editor: kept when its text is not the version kept last.
    void Opened(const QString& text);
    // A run is about to start with this text.
    void RunStarting(const QString& text);
    // The run's last screen goes with the version kept last, and with saves of
    // the same program until the next run. `text` is the editor's after the
    // run: the load pass's tidying of blanks and its empty last line make no
    // new version.
    void RunEnded(const QImage& screen, const QString& text);
    // The current program's versions, newest first.
    QList<HistoryVersion> Versions();
    void WaitForWrites() { writer_.waitForDone(); }

private:
    QString CurrentFolder();
    void Keep(const QString& text, VersionKind kind);
    void Queue(std::function<HistoryFault()> write);
    void Tell(HistoryFault fault);
    // Below a message that is shown already.
    void ShowUntold();

    PanelWindow& window_;
    QThreadPool writer_;
    // The program that the three below are about.
    QString folder_;
    std::optional<QString> lastText_;
    // The file of the version kept last, known once its write has named it.
    std::shared_ptr<QString> lastFile_;
    // The last run's screen made small, filled in by the writer, which reads it
    // for the saves after that run: the writer does everything in order.
    std::shared_ptr<QImage> lastPicture_ = std::make_shared<QImage>();
    bool told_ = false;
    QString untold_;  // a fault's message waiting for the run's end
};

}  // namespace ziglet
