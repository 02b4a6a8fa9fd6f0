// Where the workbench keeps Проекты, Картинки, Фоны, Звуки and backup.txt.
#pragma once

#include <QString>

namespace ziglet {

// The executable's folder when it can be written to, else the user's writable
// application-data folder (made when missing).
QString FindProgramFolder();

}  // namespace ziglet
