// The history of programs on disk: under the program folder's "История", a
// folder a program (its file's path hashed, or "без имени" before the first
// save) with one file a version, named by its time. There is no index to go
// wrong: a file is written beside its name and renamed over it whole
// (QSaveFile), and one that does not read back whole is not a version.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <optional>

#include "ui/history_thinning.h"

namespace ziglet {

// Beside Проекты, never inside it.
inline const QString HistoryFolderName = QStringLiteral("История");
// The key of a program that has no file yet.
inline const QString UnnamedProgramKey = QStringLiteral("без имени");

// The folder of a program's history. `programFile` empty: the unnamed program's.
QString ProgramHistoryFolder(const QString& programFolder, const QString& programFile);

// Open: the file as it was read, so that a first save over it loses nothing.
enum class VersionKind : quint8 { Save = 0, Run = 1, Open = 2 };

struct HistoryVersion {
    QDateTime time;  // to the millisecond
    VersionKind kind = VersionKind::Save;
    int changedLines = 0;  // against the version before it
    QString text;          // the editor's text, CR LF
    QImage picture;        // the run's last screen, small; null when none
};

// A version's file as the folder lists it, before it is read.
struct StoredVersion {
    QString path;
    QDateTime time;
    qint64 bytes = 0;
};

// Why a version could not be written.
enum class HistoryFault { None, DiskFull, NotWritable };

// The line a child reads once when a version could not be written.
QString HistoryFaultMessage(HistoryFault fault);

class HistoryStore {
public:
    explicit HistoryStore(const QString& folder) : folder_(folder) {}
    const QString& folder() const { return folder_; }

    // Oldest first; files that are not versions are left out.
    QList<StoredVersion> Versions() const;
    // Empty when the file is not a whole version.
    static std::optional<HistoryVersion> Read(const QString& path);
    // The newest version that reads back whole.
    std::optional<HistoryVersion> Newest() const;
    // A new version, its file named by its time; `path` gets the name. With
    // `path` given, that version is written again (a picture added).
    HistoryFault Write(const HistoryVersion& version, QString* path);
    // Removes what VersionsToThin chooses; the times of the hours and days are local.
    void Thin(const QDateTime& now, const HistoryLimits& limits = {});

private:
    QString folder_;
};

}  // namespace ziglet
