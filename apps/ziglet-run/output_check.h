// The files ziglet-run writes at names the user gives (--png, the gallery's
// page), checked before any program runs, so that a mistyped command line
// fails at once and never costs a program or a class's work.
#pragma once

#include <QByteArray>
#include <QString>
#include <span>

#include "platform/file_identity.h"

namespace ziglet {

struct CheckedOutput {
    QByteArray path;  // where the file goes, links followed
    QString refusal;  // for the user, when it must not be written
};

// Refused: any of `inputs`, a program's name (the page named last in
// "--gallery class/*.txt" is the first program), anything but a regular file
// or a free name, a place that cannot be written.
CheckedOutput CheckOutput(const QByteArray& path, std::span<const FileIdentity> inputs);

// "Не могу сохранить файл: NAME", NAME as the user gave it (escaped as output is).
QString CannotSave(const QByteArray& path);

}  // namespace ziglet
