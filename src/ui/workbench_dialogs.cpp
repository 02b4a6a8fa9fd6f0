#include "ui/workbench_dialogs.h"

#include "ui/colour_dialog.h"
#include "ui/graphic_button.h"
#include "ui/help_dialog.h"
#include "ui/history_dialog.h"
#include "ui/key_code_dialog.h"
#include "ui/message_panel.h"
#include "ui/panel_window.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/program_history.h"
#include "ui/settings_dialog.h"
#include "ui/sound_dialog.h"

namespace ziglet {

WorkbenchDialogs::WorkbenchDialogs(PanelWindow& window, Banner* banner)
    : QObject(window.widget()),
      files_(new ProgramFiles(window, banner)),
      settings_(new SettingsDialog(window)),
      colour_(new ColourDialog(window)),
      keyCode_(new KeyCodeDialog(window)),
      sound_(new SoundDialog(window)),
      help_(new HelpDialog(window)),
      history_(new ProgramHistory(window)),
      historyDialog_(new HistoryDialog(window, *history_)) {
    // Every save and every file opened keeps a version, under the file's own history.
    history_->programFile = [files = files_] {
        return files->currentFile() == NoFileName ? QString() : files->currentFile();
    };
    connect(files_, &ProgramFiles::Saved, history_, &ProgramHistory::Saved);
    connect(files_, &ProgramFiles::Opened, history_, &ProgramHistory::Opened);
    // The message panel lies above every other dialog.
    window.messagePanel()->raise();
    // After a message's OK, typing goes to a dialog still open below it
    // rather than into the editor behind that dialog.
    connect(window.messagePanel()->okButton(), &GraphicButton::MouseUp, this, [&window] {
        for (QObject* child : window.widget()->children())
            if (auto* panel = qobject_cast<DialogPanel*>(child);
                panel && panel != window.messagePanel() && panel->isVisible())
                panel->setFocus();
    });
    connect(window.editor(), &ProgramEditor::FileDropped, files_,
            qOverload<const QString&>(&ProgramFiles::OpenGivenFile));
}

WorkbenchDialogs::~WorkbenchDialogs() {
    delete files_;
    delete settings_;
    delete colour_;
    delete keyCode_;
    delete sound_;
    delete help_;
    delete historyDialog_;
    delete history_;
}

}  // namespace ziglet
