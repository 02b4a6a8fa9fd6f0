/*
 * Saves PNG snapshots of the game screen into a folder named Снимки in the program's folder,
 * making that folder when it is missing, and builds the messages shown after a run. GameSnapshots
 * saves one snapshot per button release and keeps the results. Report turns them into one message
 * through SnapshotMessage and SavedFilesMessage, then clears them. The folder lookup,
 * SavedFilesMessage and ShowAfterRun are used by the animation recorder too.
 */
#include "ui/game_snapshots.h"

#include <QDir>
#include <QFileInfo>

#include "platform/files.h"
#include "ui/game_screen.h"
#include "ui/graphic_button.h"
#include "ui/message_panel.h"
#include "ui/panel_window.h"

namespace ziglet {

namespace {

const QString SnapshotsName = QStringLiteral("Снимки");

}  // namespace

SnapshotsFolder FindSnapshotsFolder(const QString& programFolder) {
    // A folder found by FindEntry is used as it is; only when none is found is one made under the
    // plain name.
    const QString found = FindEntry(programFolder, SnapshotsName, EntryKind::Folder);
    if (!found.isEmpty()) return {found, false};
    const QString made = QDir(programFolder).filePath(SnapshotsName);
    // A failed mkpath returns an empty path, which callers read as a folder failure.
    if (!QDir().mkpath(made)) return {};
    return {made, true};
}

SavedSnapshot SaveGameSnapshot(const QImage& screen, const QString& programFolder,
                               const QDateTime& when) {
    SavedSnapshot saved;
    const SnapshotsFolder found = FindSnapshotsFolder(programFolder);
    saved.folderMade = found.made;
    saved.folderFailed = found.path.isEmpty();
    if (saved.folderFailed) return saved;
    const QString& folder = found.path;
    // Colons are left out of the time: the name must also be valid on Windows.
    const QString stem =
        QStringLiteral("снимок ") + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    QString name = stem + QStringLiteral(".png");
    // Two snapshots in the same second get numbered names: the second ends in " (2)", the third in
    // " (3)", counting from 2 while the name is taken.
    for (int n = 2; QFileInfo::exists(QDir(folder).filePath(name)); ++n)
        name = stem + QStringLiteral(" (%1).png").arg(n);
    // A failed save leaves the name empty, which SnapshotMessage counts as a file failure.
    if (screen.save(QDir(folder).filePath(name), "PNG")) saved.name = name;
    return saved;
}

QString SavedFilesMessage(const SavedFiles& files, const SavedFilesWords& words,
                          const QStringList& before) {
    QStringList lines;
    // One line, so that the names still fit the message panel below it.
    if (files.folderMade) lines << QStringLiteral("Папка Снимки не обнаружена и создана заново.");
    // The caller's own lines go below the folder line and above the names.
    lines << before;
    // The heading is words.one for one name and words.several for more; with no names there is no
    // heading.
    if (files.names.size() == 1)
        lines << words.one << files.names;
    else if (files.names.size() > 1)
        lines << words.several << files.names;
    if (files.folderFailed) lines << words.folderFailed;
    if (files.fileFailed) lines << words.fileFailed;
    return lines.join(QStringLiteral("\r\n"));
}

QString SnapshotMessage(const QList<SavedSnapshot>& snapshots) {
    SavedFiles files;
    for (const SavedSnapshot& snapshot : snapshots) {
        files.folderMade |= snapshot.folderMade;
        files.folderFailed |= snapshot.folderFailed;
        // An empty name counts as a file failure only when the folder existed, so a missing folder
        // is not reported twice.
        files.fileFailed |= snapshot.name.isEmpty() && !snapshot.folderFailed;
        if (!snapshot.name.isEmpty()) files.names << snapshot.name;
    }
    return SavedFilesMessage(
        files, {QStringLiteral("Картинка с экрана сохранена в папке Снимки:"),
                QStringLiteral("Картинки с экрана сохранены в папке Снимки:"),
                QStringLiteral("Папку Снимки не удалось создать, картинка с экрана не сохранена."),
                QStringLiteral("Картинку с экрана не удалось сохранить в папке Снимки.")});
}

void ShowAfterRun(PanelWindow& window, const QString& text) {
    // With no message showing, the text is shown alone; otherwise it is added below the shown text
    // after a blank line.
    if (!window.messagePanel()->isVisible()) return window.ShowMessage(text);
    window.ShowMessage(window.messagePanel()->text() + QStringLiteral("\r\n\r\n") + text);
}

GameSnapshots::GameSnapshots(PanelWindow& window, GraphicButton* button)
    : QObject(window.widget()), window_(window) {
    // Each release of the button saves at once; the message waits for Report.
    connect(button, &GraphicButton::MouseUp, this, &GameSnapshots::Save);
}

void GameSnapshots::Save() {
    window_.host().ComposeWaitingFrame();  // the frame as it shows now
    // Every result is kept, failures included, until Report.
    snapshots_ << SaveGameSnapshot(window_.machine().stage.game, window_.host().ProgramFolder(),
                                   QDateTime::currentDateTime());
}

void GameSnapshots::Report() {
    // No snapshots means no message.
    if (snapshots_.isEmpty()) return;
    // std::exchange empties the list, so each snapshot is reported only once.
    ShowAfterRun(window_, SnapshotMessage(std::exchange(snapshots_, {})));
}

}  // namespace ziglet
