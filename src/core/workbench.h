// The workbench around a run: its lock, the settings and dialogs a run asks
// about, and the folder and file the program came from.
#pragma once

#include <QString>
#include <optional>

#include "platform/file_identity.h"

namespace ziglet {

class Workbench {
public:
    virtual ~Workbench() = default;

    virtual void LockWorkbench() = 0;
    virtual void UnlockWorkbench() = 0;
    // Is a workbench dialog open? Keys then do not reach the run.
    virtual bool DialogShown() { return false; }
    // Is the key-code tool open? It then shows the code of the key pressed,
    // and the key goes no further.
    virtual bool KeyCodeToolTakesKey(int /*code*/) { return false; }
    // After a stop: refresh the window and redraw the library page.
    virtual void AfterStop() {}

    // The folder of Проекты, Картинки, Фоны, Звуки and backup.txt.
    virtual QString ProgramFolder() = 0;
    // The file the program was read from, when the host read it from one:
    // backup.txt is never written over it.
    virtual std::optional<FileIdentity> ProgramFile() { return std::nullopt; }
};

}  // namespace ziglet
