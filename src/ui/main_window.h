// The workbench window: one fixed 800×600 window holding the editor,
// the command palette, the colour, tool and edit buttons, the Run button, the
// library panel, the game screen and the dialog panels. It sees every key
// before the focused control does (key preview).
#pragma once

#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "core/machine.h"
#include "ui/menu_slide.h"
#include "ui/panel_window.h"
#include "ui/text_service.h"
#include "ui/workbench_host.h"
#include "ui/workbench_session.h"

namespace ziglet {

class AboutPanels;
class Banner;
class ColourButton;
class CommandPalette;
class GameRecorder;
class GameScreen;
class GraphicButton;
class LayoutIndicator;
class LibraryPanel;
class MessagePanel;
class PictureButton;
class ProgramEditor;
class RunButton;
class SpeedControl;
class TaskDesk;
class WatchControl;
class WorkbenchDialogs;

// A run refused because its backup.txt would not open again.
extern const QString ProgramTooLongToRun;

class MainWindow : public QWidget, public PanelWindow {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 800;
    static constexpr int DesignHeight = 600;

    MainWindow();
    ~MainWindow() override;

    QWidget* widget() override { return this; }
    Machine& machine() override { return machine_; }
    WorkbenchHost& host() override { return host_; }

    // --- the editor ---------------------------------------------------------
    ProgramEditor* editor() const override { return editor_; }
    void InsertIntoEditor(const QString& text) override;
    void FocusEditorIfEnabled() override;
    void ResetUndo() override;
    const TextService& textService() const { return textService_; }
    bool textModified() const override { return textModified_; }
    void setTextModified(bool modified) override { textModified_ = modified; }

    // --- the lock and the dialogs ---------------------------------------------
    // The dialogs lock and mark through sessions (WorkbenchSession); a run
    // locks and unlocks through the host.
    void LockWorkbench() override;
    void UnlockWorkbench() override;
    bool dialogShown() const override { return dialogShown_; }
    void setDialogShown(bool shown) override { dialogShown_ = shown; }
    void ShowMessage(const QString& text) override;
    MessagePanel* messagePanel() const override { return message_; }
    // The tool dialogs and the program files.
    WorkbenchDialogs* dialogs() const { return dialogs_; }
    // The task being done, its panel and "Сделать задание".
    TaskDesk* taskDesk() const { return tasks_; }
    // A key pressed while the key-code dialog is open goes to it and nowhere else.
    std::function<bool(int code)> keyCodeListener;
    // After a key is released outside a run: the keyboard layout is tested.
    std::function<void()> keyboardStat;

    // --- runs ----------------------------------------------------------------
    // The Run button and F5: the run's delay starts; the run begins when it fires.
    void RequestRun();
    QTimer& runDelay() { return runDelay_; }
    GameScreen* gameScreen() const { return game_; }
    GameRecorder* gameRecorder() const { return recorder_; }
    SpeedControl* speedControl() const { return speed_; }
    WatchControl* watchControl() const { return watch_; }
    void ShowGameScreen(bool shown);

    // --- the palette slide ------------------------------------------------------
    void StartMenuSlide();
    void StepMenuSlide();
    QTimer& menuSlideTimer() { return menuSlideTimer_; }
    const MenuSlide& menuSlide() const { return slide_; }

    // --- the controls, by their names -------------------------------------------
    CommandPalette* commandPalette() const { return palette_; }
    QWidget* paletteBacking() const { return backing_; }
    GraphicButton* editButton(int n) const { return editButtons_[n - 1]; }
    ColourButton* colourButton(int n) const { return colourButtons_[n - 1]; }
    PictureButton* colourDialogButton() const { return toolButtons_[0]; }
    PictureButton* keyCodeButton() const { return toolButtons_[1]; }
    PictureButton* soundButton() const { return toolButtons_[2]; }
    GraphicButton* showMenuButton() const { return cornerButtons_[2]; }
    GraphicButton* showControlButton() const { return cornerButtons_[0]; }
    GraphicButton* showEmptyButton() const { return cornerButtons_[1]; }
    RunButton* runButton() const { return run_; }
    LibraryPanel* library() const { return library_; }
    AboutPanels* about() const { return about_; }
    LayoutIndicator* layoutIndicator() const { return layout_; }
    Banner* banner() const { return banner_; }

signals:
    // Handlers that the file, dialog and library panels take over.
    void RestoreRequested();
    void SettingsRequested();
    void HelpRequested();
    void ColourDialogRequested();
    void KeyCodeDialogRequested();
    void SoundDialogRequested();
    void HistoryRequested();
    void AfterStop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildCornerButtons();
    void BuildEditButtons();
    void BuildColourRow();
    void EditorChanged();
    void Undo();
    void Copy();
    void Cut();
    void Paste();
    void WindowKeyDown(int code);
    void WindowKeyUp(int code);
    int KeyCodeOf(const QKeyEvent& key);
    std::vector<QWidget*> LockedControls() const;

    WorkbenchHost host_;
    Machine machine_;
    TextService textService_;
    bool textModified_ = false;
    bool dialogShown_ = false;
    MenuSlide slide_;
    bool centred_ = false;
    int repeatedRelease_ = 0;  // the key of a release marked as a repeat, until the next press
    QHash<quint32, int> pressedCodes_;  // the code of every key held, by its place on the keyboard

    QTimer runDelay_;
    QTimer menuSlideTimer_;

    QWidget* editorFrame_;
    ProgramEditor* editor_;
    QLabel* backing_;
    CommandPalette* palette_;
    Banner* banner_;
    QWidget* corner_;
    std::array<GraphicButton*, 3> cornerButtons_{};
    std::array<GraphicButton*, 7> editButtons_{};
    RunButton* run_;
    LibraryPanel* library_;
    AboutPanels* about_;
    LayoutIndicator* layout_;
    std::array<ColourButton*, 15> colourButtons_{};
    std::array<PictureButton*, 3> toolButtons_{};
    GameScreen* game_;
    GameRecorder* recorder_;
    SpeedControl* speed_;
    WatchControl* watch_;
    MessagePanel* message_;
    WorkbenchDialogs* dialogs_;
    TaskDesk* tasks_;
    // The message's session, from its showing to its OK.
    WorkbenchSession messageSession_;
};

}  // namespace ziglet
