// Snapshots of the game screen: the button beside the game screen's close
// button saves the screen as it is shown as a PNG in "Проекты", named by the
// date and time; when the run ends, the message panel says where it went.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QStringList>

namespace ziglet {

class MainWindow;

// Writes the picture into programFolder/Проекты (made when missing) as
// "снимок YYYY-MM-DD HH-MM-SS.png", with " (2)", " (3)" … when that name is
// taken. Returns the file's name, or an empty text when it could not be written.
QString SaveGameSnapshot(const QImage& screen, const QString& programFolder, const QDateTime& when);

// The message about the snapshots of a run; empty names stand for failures.
QString SnapshotMessage(const QStringList& names);

class GameSnapshots : public QObject {
    Q_OBJECT
public:
    explicit GameSnapshots(MainWindow& window);

    void Save();
    // After a run: the message, below a message that is already shown.
    void Report();

private:
    MainWindow& window_;
    QStringList names_;
};

}  // namespace ziglet
