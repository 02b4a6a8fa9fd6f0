// Where the workbench keeps Проекты, Картинки, Фоны, Звуки and backup.txt.
#pragma once

#include <QString>

namespace ziglet {

// The executable's folder when the program runs where it was built (the folder
// can be written and no installed content lies beside it); otherwise the
// user's writable application-data folder, filled on first start with what
// ships.
// `problem` gets a message when the data folder cannot be made or filled.
QString FindProgramFolder(QString* problem = nullptr);

// The same choice with the places given. `shipped` is the installed content
// (empty when the program is not installed); `data` the per-user folder.
QString ChooseProgramFolder(const QString& executableFolder, const QString& shipped,
                            const QString& data, QString* problem = nullptr);

// The installed content: share/ziglet beside the executable's bin folder.
// Empty when there is none.
QString ShippedContentFolder(const QString& executableFolder);

}  // namespace ziglet
