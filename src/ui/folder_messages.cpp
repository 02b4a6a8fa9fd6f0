/*
 * MakeFolder reports success only when a folder exists at the path afterwards. The two message
 * builders paste the given names into fixed Russian sentences for the message panel.
 */
#include "ui/folder_messages.h"

#include <QDir>
#include <QFileInfo>

namespace ziglet {

bool MakeFolder(const QString& path) {
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

QString FolderNotMadeMessage(const QString& name, const QString& parent) {
    return QStringLiteral("Не могу создать папку ") + name +
           QStringLiteral(".\r\nПроверьте, можно ли записывать в папку ") + parent +
           QStringLiteral(".");
}

QString FilesNotCopiedMessage(const QString& folder) {
    return QStringLiteral("Не все картинки, фоны, звуки и примеры удалось скопировать в папку ") +
           folder + QStringLiteral(".");
}

}  // namespace ziglet
