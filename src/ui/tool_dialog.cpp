/*
 * Builds the controls the tool dialogs share and runs their opening and closing. A dialog opens
 * through OpenTool: the subclass's Opening hook runs first, then the session starts and the panel
 * is shown beneath any message already up. CloseTool hides the panel and ends that session, and
 * Finish also hands focus back to the editor. The folder helpers look in the program's folder
 * through FindEntry before they build a path or make a folder.
 */
#include "ui/tool_dialog.h"

#include <QDir>

#include "platform/files.h"
#include "ui/art.h"
#include "ui/folder_messages.h"
#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/message_panel.h"
#include "ui/panel_window.h"
#include "ui/program_editor.h"
#include "ui/ui_fonts.h"
#include "ui/workbench_host.h"

namespace ziglet {

QString FolderBeside(PanelWindow& window, const QString& name) {
    const QString programFolder = window.host().ProgramFolder();
    const QString found = FindEntry(programFolder, name, EntryKind::Folder);
    // When FindEntry finds nothing, the path is built with the name as given, so a folder not made
    // yet gets exactly that spelling.
    return found.isEmpty() ? programFolder + u'/' + name : found;
}

bool EnsureFolder(PanelWindow& window, const QString& name, const QString& message) {
    const QString programFolder = window.host().ProgramFolder();
    if (!FindEntry(programFolder, name, EntryKind::Folder).isEmpty()) return true;
    const bool made = MakeFolder(QDir(programFolder).filePath(name));
    window.ShowMessage(made ? message : FolderNotMadeMessage(name, programFolder));
    return made;
}

GraphicButton* FaceButton(QWidget* parent, const QString& art, const QPoint& place) {
    auto* button = new GraphicButton(parent);
    SetButtonFaces(button, art);
    button->move(place);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void MakeActionButton(GraphicLabel* button, const QString& caption, const QRect& place,
                      const QColor& colour, const QColor& pressed, std::function<void()> action) {
    button->setGeometry(place);
    button->setCaptionFont(WorkbenchFont(13, true));
    button->setCaption(caption);
    // The caption is centred across the button's width, 5 pixels from its top: a 200-wide button
    // with a 60-wide caption puts it at x 70.
    button->captionLabel()->move((place.width() - button->captionLabel()->width()) / 2, 5);
    button->setForeBackgroundColor(colour);
    button->setDownBackgroundColor(pressed);
    button->setForeLabelColor(Qt::white);
    button->setMoveLabelColor(QColor(255, 240, 160));
    button->setDownLabelColor(QColor(255, 240, 160));
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &GraphicLabel::MouseUp, button, action);
    QObject::connect(button, &GraphicLabel::LabelMouseUp, button, action);
}

void ShowBelowMessage(DialogPanel* panel, MessagePanel* message) {
    panel->Open();
    if (message->isVisible()) message->raise();
}

ToolDialog::ToolDialog(PanelWindow& window, const QRect& place, const QString& title)
    : DialogPanel(window.widget(), place), window_(window) {
    setTitle(title);
}

void ToolDialog::OpenTool() {
    // While window_ reports a dialog shown, nothing runs here: neither Opening nor the session.
    if (window_.dialogShown()) return;
    Opening();
    session_.Start(window_);
    ShowBelowMessage(this, window_.messagePanel());
    setFocus();
}

void ToolDialog::CloseTool() {
    hide();
    session_.End();
}

void ToolDialog::Finish() {
    CloseTool();
    window_.editor()->setFocus();
}

}  // namespace ziglet
