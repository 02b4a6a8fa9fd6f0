// The window as its panels and dialogs see it: the widget they lie on, the
// lock they hold while shown, the editor they type into, the message panel
// that stays above them, and the engine's machine and host behind it all.
#pragma once

#include <QString>

#include "core/machine.h"
#include "ui/workbench_host.h"
#include "ui/workbench_session.h"

class QWidget;

namespace ziglet {

class MessagePanel;
class ProgramEditor;

// The window's caption with no file open; an open file's name comes before it.
extern const QString WindowCaption;

class PanelWindow : public WorkbenchLock {
public:
    // The window itself, the panels' parent.
    virtual QWidget* widget() = 0;
    virtual Machine& machine() = 0;
    virtual WorkbenchHost& host() = 0;

    // --- the editor and its program ---------------------------------------------
    virtual ProgramEditor* editor() const = 0;
    // The one way the workbench puts text into the editor: the selection is
    // replaced, the caret ends after the text, the editor gets the focus.
    virtual void InsertIntoEditor(const QString& text) = 0;
    virtual void FocusEditorIfEnabled() = 0;
    virtual void ResetUndo() = 0;
    virtual bool textModified() const = 0;
    virtual void setTextModified(bool modified) = 0;

    // --- messages ----------------------------------------------------------------
    // Returns at once; a second call replaces the text. OK unlocks.
    virtual void ShowMessage(const QString& text) = 0;
    virtual MessagePanel* messagePanel() const = 0;

protected:
    ~PanelWindow() = default;
};

}  // namespace ziglet
