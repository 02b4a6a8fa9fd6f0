// What the workbench's dialogs share: opening only while no other dialog or
// message is open, locking the workbench while they are shown, closing, and
// the message panel that stays above them.
#pragma once

#include <functional>

#include "ui/dialog_panel.h"
#include "ui/workbench_session.h"

namespace ziglet {

class MessagePanel;
class PanelWindow;

// ProgramFolder/NAME, found regardless of case when it exists.
QString FolderBeside(PanelWindow& window, const QString& name);
// Creates the folder ProgramFolder/NAME with a message when it is missing;
// when it cannot be made, the message says so instead. True when the folder
// is there afterwards; the callers go on in either case.
bool EnsureFolder(PanelWindow& window, const QString& name, const QString& message);

// A button with the picture faces NAME_up, NAME_down and NAME_move at a place.
GraphicButton* FaceButton(QWidget* parent, const QString& art, const QPoint& place);

class GraphicLabel;
// A dialog's wide action button: the caption centred in white on `colour`,
// darker while pressed; both its releases (on the button, on its caption) act.
void MakeActionButton(GraphicLabel* button, const QString& caption, const QRect& place,
                      const QColor& colour, const QColor& pressed, std::function<void()> action);

// Shows a dialog panel; a message shown before it stays above it.
void ShowBelowMessage(DialogPanel* panel, MessagePanel* message);

// A tool dialog: settings, RGB colour, key code, sound, help.
class ToolDialog : public DialogPanel {
    Q_OBJECT
public:
    ToolDialog(PanelWindow& window, const QRect& place, const QString& title);

    // Nothing happens while a dialog or a message is open. Otherwise the panel
    // is placed, prepared, the workbench locked and the panel shown.
    void OpenTool();
    // The close button: hide, end the session (clear DialogShown, unlock).
    void CloseTool();

protected:
    // Runs after the panel is placed, before the workbench is locked.
    virtual void Opening() {}
    // Hide, clear DialogShown, unlock, focus the editor: the end of an OK.
    void Finish();

    PanelWindow& window_;

private:
    WorkbenchSession session_;
};

}  // namespace ziglet
