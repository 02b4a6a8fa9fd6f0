#include "ui/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Where an install puts the content, seen from its bin folder.
#ifndef ZIGLET_CONTENT_FROM_BIN
#define ZIGLET_CONTENT_FROM_BIN "../share/ziglet"
#endif

namespace ziglet {

namespace {

// Copies the shipped folders and files into a new folder; the copies belong to
// the user and can be changed.
void CopyShipped(const QString& shipped, const QString& data) {
    const QDir from(shipped);
    QDirIterator it(shipped, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(data).filePath(from.relativeFilePath(path));
        if (it.fileInfo().isDir()) {
            QDir().mkpath(target);
        } else if (QFile::copy(path, target)) {
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
        }
    }
}

}  // namespace

QString ShippedContentFolder(const QString& executableFolder) {
    // Only beside this executable: a build next to an installed copy stays a build.
    const QString beside = QDir(executableFolder).filePath(QStringLiteral(ZIGLET_CONTENT_FROM_BIN));
    return QFileInfo(beside).isDir() ? QDir::cleanPath(beside) : QString();
}

QString ChooseProgramFolder(const QString& executableFolder, const QString& shipped,
                            const QString& data) {
    // An installed program never writes beside itself, even when it could.
    if (shipped.isEmpty() && QFileInfo(executableFolder).isWritable()) return executableFolder;
    if (!QFileInfo::exists(data)) {
        QDir().mkpath(data);
        if (!shipped.isEmpty()) CopyShipped(shipped, data);
    }
    return data;
}

QString FindProgramFolder() {
    const QString executable = QCoreApplication::applicationDirPath();
    return ChooseProgramFolder(executable, ShippedContentFolder(executable),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace ziglet
