// Snapshots of the game screen: the button beside the game screen's close
// button saves the screen as it is shown as a PNG in "Снимки" beside
// "Проекты", named by the date and time; when the run ends, the message panel
// says where it went (and that the folder was made, when it was).
#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

namespace ziglet {

class GraphicButton;
class PanelWindow;

// "Снимки" beside "Проекты" (any case), made when missing; an empty path
// when it could not be made.
struct SnapshotsFolder {
    QString path;
    bool made = false;
};
SnapshotsFolder FindSnapshotsFolder(const QString& programFolder);

struct SavedSnapshot {
    QString name;  // the file's name; empty when it could not be written
    bool folderMade = false;
    bool folderFailed = false;  // the missing folder could not be made
};

// Writes the picture into programFolder/Снимки (made when missing) as
// "снимок YYYY-MM-DD HH-MM-SS.png", with " (2)", " (3)" … when that name is taken.
SavedSnapshot SaveGameSnapshot(const QImage& screen, const QString& programFolder,
                               const QDateTime& when);

// Shows `text` after a run: below the message the run ended with, which it keeps.
void ShowAfterRun(PanelWindow& window, const QString& text);

// The message about the snapshots of a run.
QString SnapshotMessage(const QList<SavedSnapshot>& snapshots);

// Files a run saved into Снимки, told as one message: the folder made, then
// `before` (a line of the recorder's own), the names under the caption for one
// or for several, then what failed.
struct SavedFiles {
    QStringList names;
    bool folderMade = false, folderFailed = false, fileFailed = false;
};
struct SavedFilesWords {
    QString one, several, folderFailed, fileFailed;
};
QString SavedFilesMessage(const SavedFiles& files, const SavedFilesWords& words,
                          const QStringList& before = {});

class GameSnapshots : public QObject {
    Q_OBJECT
public:
    // The button beside the game screen's close button saves a snapshot.
    GameSnapshots(PanelWindow& window, GraphicButton* button);

    void Save();
    // After a run: the message, below a message that is already shown.
    void Report();

private:
    PanelWindow& window_;
    QList<SavedSnapshot> snapshots_;
};

}  // namespace ziglet
