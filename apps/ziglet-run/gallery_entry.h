// One program of a gallery and how its run ended.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ziglet {

struct GalleryEntry {
    QByteArray path;  // as given or found, the system's bytes
    QString name;     // the file's name, for people
    enum class Outcome { NotRun, Unreadable, FailedToStart, Finished, Crashed, Killed };
    Outcome outcome = Outcome::NotRun;
    QString whyUnreadable;   // for Unreadable: what reading said
    QString text;            // the program as the editor would show it
    int exitCode = 0;        // for Finished: ziglet-run's exit code
    QStringList messages;    // MESSAGE lines without their prefix
    QStringList errorLines;  // the run's standard error
    QByteArray png;          // the last game screen, when the run wrote one
    // With a task: the verdict as the run's --check printed it.
    bool checked = false;  // a PASSED or FAILED line came
    bool passed = false;
    QString matched;  // "program 99.1%, solution 98.0%"
    int stars = 0;
    QString reason;         // for the child: "Получилось!" or what is wrong
    QByteArray difference;  // the difference picture, when the drawing was compared
};

}  // namespace ziglet
