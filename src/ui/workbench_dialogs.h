// The dialogs of the workbench window and the program files, made together;
// the window wires its buttons to them.
#pragma once

#include <QObject>

namespace ziglet {

class ColourDialog;
class HelpDialog;
class HistoryDialog;
class Banner;
class KeyCodeDialog;
class PanelWindow;
class ProgramFiles;
class ProgramHistory;
class SettingsDialog;
class SoundDialog;

class WorkbenchDialogs : public QObject {
    Q_OBJECT
public:
    // The program files take the banner's file commands.
    WorkbenchDialogs(PanelWindow& window, Banner* banner);
    // The dialogs lie on the window but go with this, so that the window can
    // end their sessions before it is taken apart.
    ~WorkbenchDialogs() override;

    ProgramFiles* files() const { return files_; }
    SettingsDialog* settings() const { return settings_; }
    ColourDialog* colour() const { return colour_; }
    KeyCodeDialog* keyCode() const { return keyCode_; }
    SoundDialog* sound() const { return sound_; }
    HelpDialog* help() const { return help_; }
    ProgramHistory* history() const { return history_; }
    HistoryDialog* historyDialog() const { return historyDialog_; }

private:
    ProgramFiles* files_;
    SettingsDialog* settings_;
    ColourDialog* colour_;
    KeyCodeDialog* keyCode_;
    SoundDialog* sound_;
    HelpDialog* help_;
    ProgramHistory* history_;
    HistoryDialog* historyDialog_;
};

}  // namespace ziglet
