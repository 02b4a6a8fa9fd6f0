#include "ui/workbench_dialogs.h"

#include "ui/colour_dialog.h"
#include "ui/graphic_button.h"
#include "ui/help_dialog.h"
#include "ui/key_code_dialog.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/settings_dialog.h"
#include "ui/sound_dialog.h"

namespace ziglet {

WorkbenchDialogs::WorkbenchDialogs(MainWindow& window)
    : QObject(&window),
      files_(new ProgramFiles(window)),
      settings_(new SettingsDialog(window)),
      colour_(new ColourDialog(window)),
      keyCode_(new KeyCodeDialog(window)),
      sound_(new SoundDialog(window)),
      help_(new HelpDialog(window)) {
    // The message panel lies above every other dialog.
    window.messagePanel()->raise();
    // After a message's OK, typing goes to a dialog still open below it
    // rather than into the editor behind that dialog.
    connect(window.messagePanel()->okButton(), &GraphicButton::MouseUp, this, [&window] {
        for (QObject* child : window.children())
            if (auto* panel = qobject_cast<DialogPanel*>(child);
                panel && panel != window.messagePanel() && panel->isVisible())
                panel->setFocus();
    });
    connect(&window, &MainWindow::RestoreRequested, files_, &ProgramFiles::RestoreBackup);
    connect(window.editor(), &ProgramEditor::FileDropped, files_,
            qOverload<const QString&>(&ProgramFiles::OpenGivenFile));
    connect(&window, &MainWindow::SettingsRequested, settings_, &ToolDialog::OpenTool);
    connect(&window, &MainWindow::HelpRequested, help_, &ToolDialog::OpenTool);
    connect(&window, &MainWindow::ColourDialogRequested, colour_, &ToolDialog::OpenTool);
    connect(&window, &MainWindow::KeyCodeDialogRequested, keyCode_, &ToolDialog::OpenTool);
    connect(&window, &MainWindow::SoundDialogRequested, sound_, &ToolDialog::OpenTool);
}

}  // namespace ziglet
