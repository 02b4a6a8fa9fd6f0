#include "ui/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ziglet {

QString FindProgramFolder() {
    const QString executable = QCoreApplication::applicationDirPath();
    if (QFileInfo(executable).isWritable()) return executable;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}

}  // namespace ziglet
