// The dialogs of the workbench window and the program files, made together
// and wired to the window's buttons and banner.
#pragma once

#include <QObject>

namespace ziglet {

class ColourDialog;
class HelpDialog;
class KeyCodeDialog;
class MainWindow;
class ProgramFiles;
class SettingsDialog;
class SoundDialog;

class WorkbenchDialogs : public QObject {
    Q_OBJECT
public:
    explicit WorkbenchDialogs(MainWindow& window);

    ProgramFiles* files() const { return files_; }
    SettingsDialog* settings() const { return settings_; }
    ColourDialog* colour() const { return colour_; }
    KeyCodeDialog* keyCode() const { return keyCode_; }
    SoundDialog* sound() const { return sound_; }
    HelpDialog* help() const { return help_; }

private:
    ProgramFiles* files_;
    SettingsDialog* settings_;
    ColourDialog* colour_;
    KeyCodeDialog* keyCode_;
    SoundDialog* sound_;
    HelpDialog* help_;
};

}  // namespace ziglet
