#include "ui/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/regular_file.h"
#include "ui/folder_messages.h"

// Where an install puts the content, seen from its bin folder.
#ifndef ZIGLET_CONTENT_FROM_BIN
#define ZIGLET_CONTENT_FROM_BIN "../share/ziglet"
#endif

namespace ziglet {

namespace {

// Copies the shipped folders and files into a new folder; the copies belong to
// the user and can be changed. False when something could not be copied.
bool CopyShipped(const QString& shipped, const QString& data) {
    bool whole = true;
    const QDir from(shipped);
    QDirIterator it(shipped, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(data).filePath(from.relativeFilePath(path));
        if (it.fileInfo().isDir()) {
            whole = MakeFolder(target) && whole;
        } else if (IsRegularFile(path)) {  // copying a FIFO would wait for a writer
            const bool copied = QFile::copy(path, target);
            if (copied)
                QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
            whole = copied && whole;
        }
    }
    return whole;
}

}  // namespace

QString ShippedContentFolder(const QString& executableFolder) {
    // Only beside this executable: a build next to an installed copy stays a build.
    const QString beside = QDir(executableFolder).filePath(QStringLiteral(ZIGLET_CONTENT_FROM_BIN));
    return QFileInfo(beside).isDir() ? QDir::cleanPath(beside) : QString();
}

QString ChooseProgramFolder(const QString& executableFolder, const QString& shipped,
                            const QString& data, QString* problem) {
    // An installed program never writes beside itself, even when it could.
    if (shipped.isEmpty() && QFileInfo(executableFolder).isWritable()) return executableFolder;
    if (!QFileInfo::exists(data)) {
        QString message;
        if (!MakeFolder(data))
            message = FolderNotMadeMessage(data, QFileInfo(data).path());
        else if (!shipped.isEmpty() && !CopyShipped(shipped, data))
            message = FilesNotCopiedMessage(data);
        if (problem) *problem = message;
    }
    return data;
}

QString FindProgramFolder(QString* problem) {
    const QString executable = QCoreApplication::applicationDirPath();
    return ChooseProgramFolder(executable, ShippedContentFolder(executable),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                               problem);
}

}  // namespace ziglet
