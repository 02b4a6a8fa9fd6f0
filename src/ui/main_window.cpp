/*
 * Builds and runs the fixed-size workbench window. The constructor creates every control from
 * bottom to top, then connects their mouse-up and click signals to the editor actions, the dialog
 * signals and the run machinery. A run goes from RequestRun to the single-shot runDelay_ timer,
 * which checks the program's length, notes the text in the history, tells the host and calls
 * StartRun. The end of a run is announced by AfterStop, which the library, the stop-line mark, the
 * snapshots, the recorder and the history handle in the order they were connected. An
 * application-wide event filter notes all input and turns key events into codes for the machine,
 * pairing each release with its press.
 */
#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "core/stop.h"
#include "interp/key_events.h"
#include "platform/keys.h"
#include "program/load.h"
#include "run/run.h"
#include "ui/about_panels.h"
#include "ui/art.h"
#include "ui/banner.h"
#include "ui/colour_dialog.h"
#include "ui/colour_row.h"
#include "ui/command_palette.h"
#include "ui/editor_offers.h"
#include "ui/game_recorder.h"
#include "ui/game_screen.h"
#include "ui/game_snapshots.h"
#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/help_dialog.h"
#include "ui/history_dialog.h"
#include "ui/key_code_dialog.h"
#include "ui/layout_indicator.h"
#include "ui/library_panel.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/program_files.h"
#include "ui/program_history.h"
#include "ui/run_button.h"
#include "ui/settings_dialog.h"
#include "ui/sound_dialog.h"
#include "ui/speed_control.h"
#include "ui/task_desk.h"
#include "ui/tool_dialog.h"
#include "ui/watch_control.h"
#include "ui/workbench_dialogs.h"
#include "version.h"

namespace ziglet {

namespace {

constexpr QRgb WindowColour = qRgb(136, 152, 199);
constexpr QRgb EditorFrameColour = qRgb(236, 236, 236);
constexpr int RunDelay = 150;  // from the Run command to the start
// The palette slide's tick. The slide is paced for a 1 ms timer that ticks at a 15.6 ms
// system clock, as on Windows (about 0.2 s for the twelve steps); a true 1 ms
// tick would turn the slide into a jump.
constexpr int SlideTick = 16;

// The editor's two places: beside the palette, and widened when it is hidden.
const QRect EditorBesidePalette(120, 94, 355, 457);
// Both places share a right edge of 475 (120 + 355 and 29 + 446) and the same top and bottom, so
// widening only moves the left edge, by 91 px.
const QRect EditorWide(29, 94, 446, 457);

// The MouseUp of a graphic control runs an action.
template <typename Control, typename Action>
void OnMouseUp(Control* control, QObject* context, Action action) {
    // Because the context is the receiver, Qt drops the connection when the context is destroyed,
    // so the action never runs on a deleted window.
    QObject::connect(control, &Control::MouseUp, context, action);
}

}  // namespace

const QString ProgramTooLongToRun = QStringLiteral(
    "Программа слишком длинная, ее нельзя запустить.\r\n"
    "В файле программы помещается не больше 65000 знаков.");

// ZIGLET_VERSION has to expand to a string literal, because this relies on joining adjacent
// literals.
const QString WindowCaption = QStringLiteral(" Ziglet " ZIGLET_VERSION " beta");

// host_ is declared before machine_, so it is built first; machine_ receives it by reference, and
// swapping the two declarations would hand machine_ an unbuilt host.
MainWindow::MainWindow() : host_(*this), machine_(host_) {
    setWindowTitle(WindowCaption);
    setWindowIcon(QIcon(UiArt(QStringLiteral("icon"))));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The fixed size is also enforced by resizeEvent and changeEvent, which undo resizes and
    // maximising.
    setFixedSize(DesignWidth, DesignHeight);
    // Without mouse tracking, mouseMoveEvent would fire only while a button is held, and the Run
    // button's hover picture would stay visible.
    setMouseTracking(true);
    QPalette windowPalette = QWidget::palette();
    windowPalette.setColor(QPalette::Window, QColor(WindowColour));
    setPalette(windowPalette);

    // Bottom to top: what is made later lies above what is made earlier.
    editorFrame_ = new QWidget(this);
    // The frame reaches 18..476 across and 88..553 down, so it borders both editor places by a few
    // pixels and shows behind whichever one is in use.
    editorFrame_->setGeometry(18, 88, 458, 465);
    editorFrame_->setAutoFillBackground(true);
    QPalette framePalette = editorFrame_->palette();
    framePalette.setColor(QPalette::Window, QColor(EditorFrameColour));
    editorFrame_->setPalette(framePalette);

    editor_ = new ProgramEditor(this);
    editor_->setGeometry(EditorBesidePalette);
    // textChanged also fires for format-only changes; EditorChanged filters those out.
    connect(editor_, &QPlainTextEdit::textChanged, this, &MainWindow::EditorChanged);
    connect(editor_, &ProgramEditor::RunRequested, this, &MainWindow::RequestRun);
    connect(editor_, &ProgramEditor::HistoryRequested, this, &MainWindow::HistoryRequested);

    backing_ = new QLabel(this);
    backing_->setPixmap(UiArt(QStringLiteral("palette_backing")));
    backing_->setGeometry(0, 90, 111, 464);

    palette_ = new CommandPalette(this);
    // The palette starts wherever the slide state says, so a palette that starts hidden is placed
    // off its visible spot from the beginning.
    palette_->move(0, MenuSlide::Pixels(slide_.menuTop));
    connect(palette_, &CommandPalette::EntryReleased, this, [this](const QString& text) {
        // While a dialog is shown, palette entries insert nothing.
        if (!dialogShown_) InsertIntoEditor(text);
    });

    banner_ = new Banner(this);
    banner_->move(0, 0);

    BuildCornerButtons();
    BuildEditButtons();

    run_ = new RunButton(this);
    run_->move(510, 440);
    connect(run_, &RunButton::RunRequested, this, &MainWindow::RequestRun);

    library_ = new LibraryPanel(this);
    library_->move(653, 112);
    connect(this, &MainWindow::AfterStop, library_, &LibraryPanel::ShowLibraryPage);
    // Both panels ask the host for the folder on every call instead of keeping a copy, so they
    // always see the host's current answer.
    library_->programFolder = [this] { return host_.ProgramFolder(); };
    editor_->offers()->programFolder = [this] { return host_.ProgramFolder(); };
    connect(library_, &LibraryPanel::MessageWanted, this, &MainWindow::ShowMessage);
    connect(library_, &LibraryPanel::InsertWanted, this, &MainWindow::InsertIntoEditor);

    BuildColourRow();

    // AboutPanels needs the corner buttons, so it can only be built after BuildCornerButtons.
    about_ = new AboutPanels(*this, banner_, showControlButton(), showEmptyButton());
    layout_ = new LayoutIndicator(this);
    layout_->focusEditor = [this] { FocusEditorIfEnabled(); };
    // WindowKeyUp calls this after a key is released while no run is going.
    keyboardStat = [this] { layout_->KeyboardStat(); };

    game_ = new GameScreen(this);
    game_->composeWaitingFrame = [this] { host_.ComposeWaitingFrame(); };
    // The game screen's exit button stops the run directly.
    OnMouseUp(game_->exitButton(), this, [this] { StopRun(machine_); });
    speed_ = new SpeedControl(machine_, game_);
    game_->setSpeedControl(speed_);
    watch_ = new WatchControl(machine_, host_, this, game_);
    game_->setWatchControl(watch_);
    // Where the run stopped stays marked beside the line numbers.
    connect(this, &MainWindow::AfterStop, this, [this] {
        const bool error = machine_.pace.endedInError;
        // After an error the mark goes on the line being run when it failed; after a normal stop
        // it goes on the last line that ran.
        editor_->MarkStopLine(error ? machine_.run.currentLine : machine_.pace.lineRan, error);
    });
    auto* snapshots = new GameSnapshots(*this, game_->snapshotButton());
    connect(this, &MainWindow::AfterStop, snapshots, &GameSnapshots::Report);
    // dialogs_ is only created further down in this constructor; the lambda reads it at call time,
    // so the recorder must not call it before then.
    recorder_ = new GameRecorder(*this, game_, game_->recordButton(), [this] {
        const QString file = dialogs_->files()->currentFile();
        // A program that was never saved gives an empty name here rather than the NoFileName
        // placeholder.
        return file == NoFileName ? QString() : file;
    });
    connect(this, &MainWindow::AfterStop, recorder_, &GameRecorder::Report);

    message_ = new MessagePanel(this);
    OnMouseUp(message_->okButton(), this, [this] {
        message_->hide();
        // Ends the session that ShowMessage started.
        messageSession_.End();
        editor_->setFocus();
    });

    runDelay_.setSingleShot(true);
    connect(&runDelay_, &QTimer::timeout, this, [this] {
        runDelay_.stop();
        editor_->MarkStopLine(0, false);
        // Every run writes backup.txt, which must open again.
        if (!FitsInAProgramFile(host_.EditorText())) {
            ShowMessage(ProgramTooLongToRun);
            // Returning here means the history, the host and the machine never hear of this run.
            return;
        }
        // The text is recorded before the host and the machine start, so the history holds exactly
        // the version being run.
        dialogs_->history()->RunStarting(host_.EditorText());
        host_.RunStarting();
        StartRun(machine_);
        // A load-pass error stops before any run, and is marked like one.
        if (machine_.program.loadFailed && machine_.program.loadFailedLine > 0)
            editor_->MarkStopLine(machine_.program.loadFailedLine, true);
    });
    menuSlideTimer_.setInterval(SlideTick);
    // A precise timer keeps the 16 ms steps close to the intended pace instead of letting Qt
    // coarsen them.
    menuSlideTimer_.setTimerType(Qt::PreciseTimer);
    connect(&menuSlideTimer_, &QTimer::timeout, this, [this] {
        StepMenuSlide();
        // Focus is restored on every tick, so sliding the palette never leaves the editor without
        // focus.
        FocusEditorIfEnabled();
    });

    // Built after message_, the banner and the game screen, which the dialogs reach through the
    // window.
    dialogs_ = new WorkbenchDialogs(*this, banner_);
    connect(this, &MainWindow::RestoreRequested, dialogs_->files(), &ProgramFiles::RestoreBackup);
    connect(this, &MainWindow::SettingsRequested, dialogs_->settings(), &ToolDialog::OpenTool);
    connect(this, &MainWindow::HelpRequested, dialogs_->help(), &ToolDialog::OpenTool);
    connect(this, &MainWindow::ColourDialogRequested, dialogs_->colour(), &ToolDialog::OpenTool);
    connect(this, &MainWindow::KeyCodeDialogRequested, dialogs_->keyCode(), &ToolDialog::OpenTool);
    connect(this, &MainWindow::SoundDialogRequested, dialogs_->sound(), &ToolDialog::OpenTool);
    connect(this, &MainWindow::HistoryRequested, dialogs_->historyDialog(), &ToolDialog::OpenTool);
    // Both the button-style and the label-style mouse-up of the history command open the history
    // dialog.
    OnMouseUp(banner_->historyCommand(), this, [this] { emit HistoryRequested(); });
    connect(banner_->historyCommand(), &GraphicLabel::LabelMouseUp, this,
            [this] { emit HistoryRequested(); });
    // The run's last screen goes with its version; the snapshots' message comes first.
    connect(this, &MainWindow::AfterStop, dialogs_->history(),
            [this] { dialogs_->history()->RunEnded(machine_.stage.game, host_.EditorText()); });
    // TaskDesk takes the program files from dialogs_, so it has to be built after them.
    tasks_ = new TaskDesk(*this, machine_, dialogs_->files(), game_);
    connect(library_, &LibraryPanel::TaskWanted, tasks_, &TaskDesk::OpenTask);
    connect(library_, &LibraryPanel::NewTaskWanted, tasks_, &TaskDesk::MakeTask);
    connect(tasks_, &TaskDesk::TaskMade, this, [this](const QString& path) {
        // The tab shows the new task.
        library_->TasksTabClicked();
        // Only the file's name is used, because the library lists tasks by name.
        library_->ScrollTo(QFileInfo(path).fileName());
        ShowMessage(QStringLiteral("Задание сохранено в папке Задания: ") +
                    QFileInfo(path).fileName());
    });
    // The window hands every key to the key-code dialog first while it is open.
    keyCodeListener = [keyCode = dialogs_->keyCode()](int code) { return keyCode->TakeKey(code); };

    // With an application-wide filter, eventFilter sees events sent to every object, child
    // controls included; the destructor removes it.
    qApp->installEventFilter(this);
    // Sets the undo baseline to the editor's starting text, so the first Undo cannot go back past
    // it.
    ResetUndo();
    editor_->setFocus();
}

MainWindow::~MainWindow() {
    // The filter is removed first, so no events reach this half-destroyed window.
    qApp->removeEventFilter(this);
    // The dialogs go while the window is whole: a session one still holds ends
    // on the window, never on one half taken apart.
    keyCodeListener = nullptr;
    delete tasks_;
    // These two are deleted here, before QWidget's destructor deletes the child widgets they may
    // still use.
    delete dialogs_;
}

void MainWindow::BuildCornerButtons() {
    corner_ = new QLabel(this);
    static_cast<QLabel*>(corner_)->setPixmap(UiArt(QStringLiteral("corner")));
    corner_->setGeometry(0, -1, 32, 88);
    const char* art[] = {"corner_control", "corner_version", "corner_menu"};
    const int ys[] = {8, 33, 59};
    // Index 0 is the control button, 1 the version button and 2 the menu button;
    // showControlButton, showEmptyButton and showMenuButton return them in that order.
    for (int i = 0; i < 3; ++i)
        cornerButtons_[i] = FaceButton(corner_, QLatin1String(art[i]), QPoint(6, ys[i]));
    OnMouseUp(showMenuButton(), this, [this] { StartMenuSlide(); });
}

void MainWindow::BuildEditButtons() {
    const char* art[] = {"edit_undo",    "edit_copy",     "edit_cut", "edit_paste",
                         "edit_restore", "edit_settings", "edit_help"};
    // Seven buttons spaced about 43 px apart down the column at x = 491; editButton(n) counts them
    // from 1.
    const int ys[] = {113, 157, 200, 243, 287, 330, 373};
    for (int i = 0; i < 7; ++i)
        editButtons_[i] = FaceButton(this, QLatin1String(art[i]), QPoint(491, ys[i]));
    OnMouseUp(editButtons_[0], this, [this] { Undo(); });
    OnMouseUp(editButtons_[1], this, [this] { Copy(); });
    OnMouseUp(editButtons_[2], this, [this] { Cut(); });
    OnMouseUp(editButtons_[3], this, [this] { Paste(); });
    OnMouseUp(editButtons_[4], this, [this] { emit RestoreRequested(); });
    OnMouseUp(editButtons_[5], this, [this] { emit SettingsRequested(); });
    OnMouseUp(editButtons_[6], this, [this] { emit HelpRequested(); });
}

void MainWindow::BuildColourRow() {
    for (int n = 1; n <= 15; ++n) {
        auto* button = new ColourButton(n, ColourButtonFace(n), this);
        // Buttons are 28 px wide: n = 1 starts at x = 16 and n = 15 at 16 + 28 × 14 = 408, ending
        // at 436, where the first tool button starts.
        button->setGeometry(16 + 28 * (n - 1), 562, 28, 28);
        connect(button, &QAbstractButton::clicked, this, [this, n] {
            // Inserts one line of program, for example "цвет 3" followed by CRLF for n = 3.
            if (!dialogShown_) InsertIntoEditor(QStringLiteral("цвет %1\r\n").arg(n));
        });
        colourButtons_[n - 1] = button;
    }
    const char* art[] = {"tool_colour", "tool_key", "tool_sound"};
    const char16_t* tips[] = {u" Цвет RGB ", u" Выбрать клавишу ", u" Выбрать звук "};
    const int xs[] = {436, 470, 504};
    // The three tool buttons are 34 px apart on the same row as the colours.
    for (int i = 0; i < 3; ++i) {
        toolButtons_[i] = new PictureButton(QLatin1String(art[i]), this);
        toolButtons_[i]->move(xs[i], 562);
        toolButtons_[i]->setToolTip(QString::fromUtf16(tips[i]));
    }
    connect(toolButtons_[0], &QAbstractButton::clicked, this, [this] {
        // Like the other inputs, the tool buttons do nothing while a dialog is shown.
        if (!dialogShown_) emit ColourDialogRequested();
    });
    connect(toolButtons_[1], &QAbstractButton::clicked, this, [this] {
        if (!dialogShown_) emit KeyCodeDialogRequested();
    });
    connect(toolButtons_[2], &QAbstractButton::clicked, this, [this] {
        if (!dialogShown_) emit SoundDialogRequested();
    });
}

// --- the editor ------------------------------------------------------------

void MainWindow::InsertIntoEditor(const QString& text) {
    // Replaces the selection, or inserts at the caret when nothing is selected, and gives focus
    // back to the editor.
    editor_->replaceSelection(text);
    editor_->setFocus();
}

void MainWindow::FocusEditorIfEnabled() {
    // While the workbench is locked the editor is disabled, so focus stays where LockWorkbench put
    // it.
    if (editor_->isEnabled()) editor_->setFocus();
}

void MainWindow::ResetUndo() {
    // The text service compares and undoes in CRLF form, so it is always fed the editor's CRLF
    // text.
    textService_.ResetUndo(editor_->crLfText());
}

void MainWindow::EditorChanged() {
    // Qt also reports changes of format; only a change of the text counts.
    const QString text = editor_->crLfText();
    if (text == textService_.currentText) return;
    textService_.Changed(text);
    // Stays set until someone calls setTextModified(false); no step here clears it.
    textModified_ = true;
}

void MainWindow::Undo() {
    // The caret stays where it was, as far as the text allows.
    const int caret = editor_->caretOffset();
    // Undo restores the text service's previous text, the version that was current before the last
    // recorded change.
    editor_->setCrLfText(textService_.previousText);
    editor_->setCaretOffset(caret);
    FocusEditorIfEnabled();
}

void MainWindow::Copy() {
    const QString selection = editor_->selectedCrLfText();
    if (!selection.isEmpty()) {
        QString text = selection;
        // The editor works with CRLF, but the clipboard receives LF line ends.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QGuiApplication::clipboard()->setText(text);
    }
    FocusEditorIfEnabled();
}

void MainWindow::Cut() {
    // With no selection, Copy leaves the clipboard alone, and the empty replacement changes
    // nothing.
    Copy();
    editor_->replaceSelection(QString());
    FocusEditorIfEnabled();
}

void MainWindow::Paste() {
    // Clipboard text goes in unchanged; its line ends are not converted here.
    editor_->replaceSelection(QGuiApplication::clipboard()->text());
    FocusEditorIfEnabled();
}

// --- the lock and the dialogs ----------------------------------------------

std::vector<QWidget*> MainWindow::LockedControls() const {
    // The list has 61 controls: 8 here, 4 file commands, the history command, 20 palette entries,
    // 7 edit, 15 colour and 3 tool buttons, and the Run button's 3 pictures.
    std::vector<QWidget*> controls = {library_->picturesTab(),
                                      library_->backgroundsTab(),
                                      library_->tasksTab(),
                                      library_->preview(1),
                                      library_->preview(2),
                                      library_->preview(3),
                                      editor_,
                                      showMenuButton()};
    for (int i = 0; i < 4; ++i) controls.push_back(banner_->fileCommand(i));
    controls.push_back(banner_->historyCommand());
    for (int n = 1; n <= 20; ++n) controls.push_back(palette_->entry(n));
    for (GraphicButton* b : editButtons_) controls.push_back(b);
    for (ColourButton* b : colourButtons_) controls.push_back(b);
    for (PictureButton* b : toolButtons_) controls.push_back(b);
    controls.push_back(run_->down());
    controls.push_back(run_->light());
    controls.push_back(run_->normal());
    return controls;
}

void MainWindow::LockWorkbench() {
    // The pictures tab acts as the lock flag: if it is already disabled, the workbench is locked
    // and nothing more happens, so focus is not moved twice.
    if (!library_->picturesTab()->isEnabled()) return;
    // Focus moves to the pictures tab before the editor is disabled, so it never stays on a
    // disabled editor.
    library_->picturesTab()->setFocus();
    for (QWidget* w : LockedControls()) w->setEnabled(false);
}

void MainWindow::UnlockWorkbench() {
    // Unlocking checks nothing and enables the whole list every time; the editor is enabled first
    // so it can take focus.
    editor_->setEnabled(true);
    editor_->setFocus();
    for (QWidget* w : LockedControls()) w->setEnabled(true);
}

void MainWindow::ShowMessage(const QString& text) {
    message_->setText(text);
    // The session starts before the panel opens and ends in the OK handler.
    messageSession_.Start(*this);
    message_->Open();
}

// --- runs ----------------------------------------------------------------------

void MainWindow::RequestRun() {
    // A second request while the delay is still running is dropped, so a double click starts only
    // one run.
    if (runDelay_.isActive()) return;
    // "Мгновенно" starts at once: the wait is only there to let the click or
    // key be over first, and the next turn of the event loop does that.
    runDelay_.start(machine_.pace.speed == RunSpeed::Instant ? 0 : RunDelay);
}

void MainWindow::ShowGameScreen(bool shown) {
    if (!shown) {
        game_->hide();
        return;
    }
    // The screen shows the machine's own stage image by pointer, so the picture follows the
    // machine.
    game_->ShowImage(&machine_.stage.game);
    game_->Prepare(ScreenWidth, ScreenHeight);
    game_->show();
    game_->raise();
    // The watch control stays above the game screen, and the visible dialog panels are raised
    // above both.
    watch_->Raise();
    // The dialog panels stay above the game screen.
    for (QObject* child : children())
        if (auto* panel = qobject_cast<DialogPanel*>(child); panel && panel->isVisible())
            panel->raise();
    // repaint draws at once, not at the next turn of the event loop.
    repaint();
}

// --- the palette slide -----------------------------------------------------------

void MainWindow::StartMenuSlide() {
    // Clicking again during a slide is ignored; the direction comes from the slide state at each
    // step.
    if (!menuSlideTimer_.isActive()) menuSlideTimer_.start();
}

void MainWindow::StepMenuSlide() {
    // The direction is read before Step. A palette sliding in narrows the editor at once, but one
    // sliding out widens it only when the slide ends, so the palette never covers the editor.
    const bool showing = slide_.menuHidden;
    if (showing) editor_->setGeometry(EditorBesidePalette);
    const bool ended = slide_.Step();
    palette_->move(0, MenuSlide::Pixels(slide_.menuTop));
    // The backing slides across at y = 90 while the palette slides down.
    backing_->move(MenuSlide::Pixels(slide_.backingLeft), 90);
    if (!ended) return;
    menuSlideTimer_.stop();
    if (showing) {
        showMenuButton()->setToolTip(QStringLiteral(" Спрятать меню "));
    } else {
        editor_->setGeometry(EditorWide);
        showMenuButton()->setToolTip(QStringLiteral(" Показать меню "));
    }
}

// --- keys ------------------------------------------------------------------------

void MainWindow::WindowKeyDown(int code) {
    // When the listener takes the key, only PressKey reaches the machine and the usual window
    // key-down handling is skipped.
    if (keyCodeListener && keyCodeListener(code)) {
        PressKey(machine_, code);
        return;
    }
    ziglet::WindowKeyDown(machine_, code);
}

int MainWindow::KeyCodeOf(const QKeyEvent& key) {
    // A release gives the code its press gave, even when the layout changed
    // meanwhile or the platform no longer knows the key's character.
    const quint32 place = key.nativeScanCode();
    // For example, a press with scan code 30 stores its code; if the layout changes before the
    // release, the release still gets that stored code.
    if (key.type() == QEvent::KeyRelease && place != 0 && pressedCodes_.contains(place))
        return key.isAutoRepeat() ? pressedCodes_.value(place) : pressedCodes_.take(place);
    const int code = VirtualKeyCode(key);
    // Keys with no scan code, or with code 0, are never stored, so their releases are mapped again
    // from scratch.
    if (key.type() == QEvent::KeyPress && place != 0 && code != 0)
        pressedCodes_.insert(place, code);
    return code;
}

void MainWindow::WindowKeyUp(int code) {
    ziglet::WindowKeyUp(machine_, code);
    // The layout test runs only outside a run.
    if (!machine_.run.running && keyboardStat) keyboardStat();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Every key event counts as input for the host, including events the code below
            // ignores.
            host_.NoteInput();
            // A key reaches this window first and then its focused control; act once, on the first.
            if (watched != static_cast<QObject*>(windowHandle())) break;
            const auto* key = static_cast<QKeyEvent*>(event);
            const int code = KeyCodeOf(*key);
            // Code 0 means the key has no code, and the machine never hears of it.
            if (code == 0) break;
            if (event->type() == QEvent::KeyRelease) {
                // A held key repeats as release and press of the same key, and
                // stays down. Qt marks such a release before anyone sees the
                // press, so the release waits for the press to tell which it was.
                if (key->isAutoRepeat())
                    repeatedRelease_ = code;
                else
                    WindowKeyUp(code);
                break;
            }
            // Holding A gives a repeat release of A, then a press of A: no key-up is sent and A
            // stays down. If instead the next press is B, the waiting release of A is delivered
            // first as a real key-up.
            if (repeatedRelease_ != 0 && repeatedRelease_ != code) WindowKeyUp(repeatedRelease_);
            repeatedRelease_ = 0;
            WindowKeyDown(code);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            host_.NoteInput();
            break;
        default:
            break;
    }
    // The filter never consumes anything; each event goes on to its target.
    return QWidget::eventFilter(watched, event);
}

// --- the window --------------------------------------------------------------------

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Any resize snaps back to the design size; a failure (minimised) is ignored.
    if (size() != QSize(DesignWidth, DesignHeight) && !isMinimized())
        resize(DesignWidth, DesignHeight);
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The maximised and full-screen bits are removed and the other state bits are kept, so
    // minimising still works.
    if (event->type() == QEvent::WindowStateChange &&
        windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing centres the window; later ones leave it where the user put it.
    if (centred_) return;
    centred_ = true;
    if (const QScreen* s = screen()) {
        // frameGeometry includes the title bar and borders, so the whole window, decorations
        // included, is centred in the screen's available area.
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Unsaved changes: the close waits for the save-changes prompt.
    if (!dialogs_->files()->CloseRequested()) {
        event->ignore();
        return;
    }
    // The whole program ends at once, whatever is running.
    if (machine_.run.running || machine_.run.screenReady) StopRun(machine_);
    event->accept();
    // quit ends the event loop, so the program stops even if other top-level windows are still
    // open.
    QCoreApplication::quit();
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The fill shows wherever the window art is transparent or does not reach.
    p.fillRect(rect(), QColor(WindowColour));
    p.drawPixmap(0, 0, UiArt(QStringLiteral("window")));
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // The Run button's hover picture goes when the pointer is over the background.
    if (!dialogShown_ && !machine_.run.running && run_->light()->isVisible()) run_->light()->hide();
    QWidget::mouseMoveEvent(event);
}

}  // namespace ziglet
