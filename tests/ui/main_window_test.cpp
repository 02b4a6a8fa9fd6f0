// The workbench window driven as a pupil would: palette entries, colour and
// edit buttons, keys, runs, the lock, the palette slide and the window's size.
#include "ui/main_window.h"

#include <QClipboard>
#include <QTemporaryDir>
#include <QtTest>

#include "core/editor_lines.h"
#include "mouse_release.h"
#include "typing.h"
#include "ui/colour_row.h"
#include "ui/command_palette.h"
#include "ui/game_screen.h"
#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/library_panel.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/run_button.h"
#include "ui/ui_test_main.h"
#include "version.h"

using namespace ziglet;

// Drives the workbench through the same widgets a pupil uses. Each slot gets a new window in a new
// temporary program folder.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void paletteEntryInsertsAtCaret();
    void paletteEntryReplacesSelection();
    void nothingIsInsertedWhileAMessageIsShown();
    void ifThenBuildsALine();
    void colourButtonInsertsALine();
    void undoToggles();
    void copyCutPaste();
    void ctrlTabInsertsBlanks();
    void editorKeepsCrLfOffsets();
    void f5StartsARunAndIsNotTyped();
    void closeButtonStopsTheRun();
    void runButtonLightsUnderThePointer();
    void messageLiesAboveTheGameScreen();
    void keysReachTheRunFirst();
    void lockTwiceUnlockOnce();
    void twoMessagesOneOk();
    void paletteSlide();
    void paletteSlideByTimerRunsToItsEnd();
    void windowSnapsBack();
    void editorRegion();

private:
    QTemporaryDir* folder_ = nullptr;
    MainWindow* w_ = nullptr;
    ProgramEditor* editor() { return w_->editor(); }
    Host& host() { return w_->host(); }
};

void MainWindowTest::init() {
    folder_ = new QTemporaryDir;
    w_ = new MainWindow;
    w_->host().setProgramFolder(folder_->path());
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
}

void MainWindowTest::cleanup() {
    delete w_;
    delete folder_;
}

void MainWindowTest::paletteEntryInsertsAtCaret() {
    host().SetEditorText(QStringLiteral("ab"));
    host().SetEditorCaret(1);
    Release(w_->commandPalette()->entry(1));
    QCOMPARE(host().EditorText(), QStringLiteral("aвперед b"));
    QCOMPARE(host().EditorCaret(), 8);
    // An entry with a line break: the caret lands at the start of the next line.
    Release(w_->commandPalette()->entry(10));
    QCOMPARE(host().EditorText(), QStringLiteral("aвперед конец условия\r\nb"));
    QCOMPARE(EditorLineOfOffset(host().EditorText(), host().EditorCaret()), 2);
    QVERIFY(w_->textModified());
}

// The selected "x" is replaced by "вперед ", and the space that followed it remains, giving two
// spaces.
void MainWindowTest::paletteEntryReplacesSelection() {
    host().SetEditorText(QStringLiteral("x 10"));
    QTextCursor c = editor()->textCursor();
    c.setPosition(0);
    c.setPosition(1, QTextCursor::KeepAnchor);
    editor()->setTextCursor(c);
    // A release over the caption's text counts as well.
    Release(w_->commandPalette()->entry(1)->captionLabel());
    QCOMPARE(host().EditorText(), QStringLiteral("вперед  10"));
}

// ShowMessage both locks the workbench and sets dialogShown. After UnlockWorkbench the controls
// are enabled again, but the flag still has to block the palette entry and the colour button.
void MainWindowTest::nothingIsInsertedWhileAMessageIsShown() {
    w_->ShowMessage(QStringLiteral("Ошибка"));
    QVERIFY(w_->dialogShown());
    // The lock disables the controls; the flag alone must keep them out too.
    w_->UnlockWorkbench();
    Release(w_->commandPalette()->entry(2));
    w_->colourButton(3)->click();
    QCOMPARE(host().EditorText(), QString());
}

// A palette entry, then typed text, then another entry, all on one line.
void MainWindowTest::ifThenBuildsALine() {
    Release(w_->commandPalette()->entry(8));
    Type(editor(), QStringLiteral("х=12"));
    Release(w_->commandPalette()->entry(9));
    QCOMPARE(host().EditorText(), QStringLiteral("если х=12 то "));
}

// "цвет 15" plus CR LF is 9 characters inserted at 0, so the caret ends at the start of the old
// first line.
void MainWindowTest::colourButtonInsertsALine() {
    host().SetEditorText(QStringLiteral("вперед 10"));
    host().SetEditorCaret(0);
    w_->colourButton(15)->click();
    QCOMPARE(host().EditorText(), QStringLiteral("цвет 15\r\nвперед 10"));
    QCOMPARE(host().EditorCaret(), 9);
    QCOMPARE(w_->colourButton(15)->face(), QColor(255, 255, 255));
    QCOMPARE(w_->colourButton(1)->geometry(), QRect(16, 562, 28, 28));
}

// Each typed key is its own undo step. Pressing the undo button a second time brings the "b" back,
// so the button toggles between the last two states.
void MainWindowTest::undoToggles() {
    Type(editor(), QStringLiteral("ab"));
    Release(w_->editButton(1));
    QCOMPARE(host().EditorText(), QStringLiteral("a"));
    Release(w_->editButton(1));
    QCOMPARE(host().EditorText(), QStringLiteral("ab"));
    // After ResetUndo there is nothing to go back to.
    w_->ResetUndo();
    Release(w_->editButton(1));
    QCOMPARE(host().EditorText(), QStringLiteral("ab"));
}

// Copy puts LF alone on the clipboard while the editor keeps CR LF. Cut of 0..3 removes "one".
// Paste at the end appends it, and pasting from an empty clipboard inserts nothing.
void MainWindowTest::copyCutPaste() {
    host().SetEditorText(QStringLiteral("one\r\ntwo"));
    editor()->selectAll();
    Release(w_->editButton(2));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo"));
    QTextCursor c = editor()->textCursor();
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    editor()->setTextCursor(c);
    Release(w_->editButton(3));
    QCOMPARE(host().EditorText(), QStringLiteral("\r\ntwo"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one"));
    // Cut with nothing selected changes nothing, clipboard included.
    Release(w_->editButton(3));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one"));
    host().SetEditorCaret(host().EditorText().size());
    Release(w_->editButton(4));
    QCOMPARE(host().EditorText(), QStringLiteral("\r\ntwoone"));
    QGuiApplication::clipboard()->clear();
    Release(w_->editButton(4));
    QCOMPARE(host().EditorText(), QStringLiteral("\r\ntwoone"));
}

// Ctrl+Tab inserts 10 spaces. The three combinations after it must add none, so the count stays at
// 10.
void MainWindowTest::ctrlTabInsertsBlanks() {
    QTest::keyClick(editor(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(host().EditorText(), QString(10, u' '));
    // Ctrl with Shift or Alt is not Ctrl alone, whichever key Qt reports.
    QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(host().EditorText().count(u' '), 10);
}

// EditorText keeps CR LF as given. The trailing CR LF starts an empty third line, so the count is
// 3. Offsets past the end clamp to the length: 99 becomes 8.
void MainWindowTest::editorKeepsCrLfOffsets() {
    host().SetEditorText(QStringLiteral("ab\r\ncd\r\n"));
    QCOMPARE(host().EditorText(), QStringLiteral("ab\r\ncd\r\n"));
    QCOMPARE(EditorLineCount(host().EditorText()), 3);
    struct Case {
        int set, read;
    };
    // Offset 3 lies between CR and LF: the end of the first line.
    for (Case c : {Case{0, 0}, {2, 2}, {3, 2}, {4, 4}, {8, 8}, {99, 8}}) {
        host().SetEditorCaret(c.set);
        QCOMPARE(host().EditorCaret(), c.read);
    }
    // In "ab\ncd" document position 4 is 'd'; in CR LF form one CR comes before it, so the offset
    // is 5. DocumentPosition maps it back.
    QCOMPARE(ProgramEditor::CrLfOffset(QStringLiteral("ab\ncd"), 4), 5);
    QCOMPARE(ProgramEditor::DocumentPosition(QStringLiteral("ab\r\ncd"), 5), 4);
    w_->setTextModified(false);
    QTest::keyClick(editor(), Qt::Key_X);
    QVERIFY(w_->textModified());
}

// F5 only arms runDelay and is not typed. At 400 ms the run is going: the editor and run button
// are locked and the game screen covers the whole 800x600 window. Esc sent to the window ends the
// run, and afterwards the screen is hidden and the editor is enabled again.
void MainWindowTest::f5StartsARunAndIsNotTyped() {
    host().SetEditorText(QStringLiteral("вперед 10"));
    bool locked = false, gameShown = false;
    // The run starts 150 ms after F5 and goes on until Esc reaches the window.
    QTimer::singleShot(400, w_, [&] {
        locked = !editor()->isEnabled() && !w_->runButton()->normal()->isEnabled();
        gameShown =
            w_->gameScreen()->isVisible() && w_->gameScreen()->geometry() == QRect(0, 0, 800, 600);
        QTest::keyClick(w_->windowHandle(), Qt::Key_Escape);
    });
    QTest::keyClick(editor(), Qt::Key_F5);
    QCOMPARE(host().EditorText(), QStringLiteral("вперед 10"));
    QVERIFY(w_->runDelay().isActive());
    QTRY_VERIFY(gameShown);
    QVERIFY(locked);
    QVERIFY(!w_->machine().run.running);
    QVERIFY(!w_->gameScreen()->isVisible());
    QVERIFY(editor()->isEnabled());
}

void MainWindowTest::closeButtonStopsTheRun() {
    bool stopped = false;
    QTimer::singleShot(400, w_, [&] {
        GraphicButton* exit = w_->gameScreen()->exitButton();
        // The exit button sits 26 pixels from the right edge of the 800-wide screen.
        QCOMPARE(exit->x(), 800 - 26);
        Release(exit);
        stopped = !w_->machine().run.running;
    });
    // Pressing on the button's lit image starts a run.
    Release(w_->runButton()->light());
    QTRY_VERIFY(stopped);
    QVERIFY(!w_->gameScreen()->isVisible());
}

void MainWindowTest::runButtonLightsUnderThePointer() {
    RunButton* run = w_->runButton();
    QCOMPARE(run->geometry(), QRect(510, 440, 128, 114));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(run->normal(), &enter);
    QVERIFY(run->light()->isVisible());
    QVERIFY(!run->down()->isVisible());
    // Moves the real pointer away from the button before the Leave, so nothing sees it as still
    // hovering.
    QCursor::setPos(w_->mapToGlobal(QPoint(10, 590)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(run->light(), &leave);
    QVERIFY(!run->light()->isVisible());
    // While locked (a run, a dialog) the button does not light up.
    w_->LockWorkbench();
    QApplication::sendEvent(run->normal(), &enter);
    QVERIFY(!run->light()->isVisible());
    w_->UnlockWorkbench();
    // Unlocking alone starts no run; only the release on the lit image arms the delay. The delay
    // is stopped here so no run is left going into cleanup.
    QVERIFY(!w_->runDelay().isActive());
    QApplication::sendEvent(run->normal(), &enter);
    Release(run->light());
    QVERIFY(w_->runDelay().isActive());
    w_->runDelay().stop();
}

void MainWindowTest::messageLiesAboveTheGameScreen() {
    bool above = false, escIgnored = false;
    QTimer::singleShot(400, w_, [&] {
        w_->ShowMessage(QStringLiteral("Сообщение"));
        // The widget at (300,300) belongs to the message panel, which shows the panel lies above
        // the game screen.
        above = w_->childAt(300, 300) && w_->messagePanel()->isAncestorOf(w_->childAt(300, 300));
        // While a message is shown, Esc does not reach the run.
        QTest::keyClick(w_->windowHandle(), Qt::Key_Escape);
        escIgnored = w_->machine().run.running;
        Release(w_->gameScreen()->exitButton());
    });
    w_->RequestRun();
    QTRY_VERIFY(above);
    QVERIFY(escIgnored);
    QVERIFY(!w_->machine().run.running);
    // The stop unlocks the workbench while the message stays.
    QVERIFY(w_->messagePanel()->isVisible());
    QVERIFY(editor()->isEnabled());
    QVERIFY(w_->dialogShown());
}

void MainWindowTest::keysReachTheRunFirst() {
    // Each entry holds its own index while that key is down and 0 once it is released: 38 for Up,
    // 81 for Q, 68 for D, 71 for G, 37 for Left.
    const auto& keys = w_->machine().run.keyStates;
    QTest::keyPress(w_->windowHandle(), Qt::Key_Up);
    QCOMPARE(keys[38], 38);
    QTest::keyRelease(w_->windowHandle(), Qt::Key_Up);
    QCOMPARE(keys[38], 0);
    // The letter on the Q key gives its code on the Russian layout too.
    QTest::sendKeyEvent(QTest::Press, w_->windowHandle(), Qt::Key(0x0419), QStringLiteral("й"),
                        Qt::NoModifier);
    QCOMPARE(keys[81], 81);
    QTest::sendKeyEvent(QTest::Release, w_->windowHandle(), Qt::Key(0x0419), QStringLiteral("й"),
                        Qt::NoModifier);
    QCOMPARE(keys[81], 0);
    // A release marked as a repeat keeps the key down only when the same key follows.
    QWindow* window = w_->windowHandle();
    // Press D, a release marked as a repeat, then a repeated press of D again: the key counts as
    // still held.
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d");
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, "d", true);
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d", true);
    QCOMPARE(keys[68], 68);
    // A repeated release followed by a press of another key releases D.
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, "d", true);
    qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, "g", true);
    QCOMPARE(keys[68], 0);
    QCOMPARE(keys[71], 71);
    qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_G, Qt::NoModifier, "g");
    QCOMPARE(keys[71], 0);
    // A release is the release of what its key pressed, even when the platform
    // no longer knows the key's character by then.
    QKeyEvent press(QEvent::KeyPress, 0x0412, Qt::NoModifier, 40, 0, 0, QStringLiteral("в"));
    QApplication::sendEvent(window, &press);
    QCOMPARE(keys[68], 68);
    // The release carries no key, only the native scan code 40 it shares with the press, and still
    // clears entry 68.
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, 40, 0, 0);
    QApplication::sendEvent(window, &release);
    QCOMPARE(keys[68], 0);
    // With the key-code dialog open, a key goes to it and is still recorded.
    int heard = 0;
    // Returning true means the listener took the key; the check below shows keyStates is updated
    // anyway.
    w_->keyCodeListener = [&heard](int code) {
        heard = code;
        return true;
    };
    QTest::keyPress(w_->windowHandle(), Qt::Key_Left);
    QCOMPARE(heard, 37);
    QCOMPARE(keys[37], 37);
}

// Locking does not count: two locks are undone by one unlock. While locked, the control-panel
// corner button stays enabled and the menu one does not.
void MainWindowTest::lockTwiceUnlockOnce() {
    w_->LockWorkbench();
    QVERIFY(!editor()->isEnabled());
    QVERIFY(!w_->commandPalette()->entry(20)->isEnabled());
    QVERIFY(!w_->keyCodeButton()->isEnabled());
    // The corner buttons of the slide-out panels stay usable.
    QVERIFY(w_->showControlButton()->isEnabled());
    QVERIFY(!w_->showMenuButton()->isEnabled());
    w_->LockWorkbench();
    w_->UnlockWorkbench();
    QVERIFY(editor()->isEnabled());
    QVERIFY(w_->library()->picturesTab()->isEnabled());
    QVERIFY(w_->commandPalette()->entry(20)->isEnabled());
    QVERIFY(w_->editButton(7)->isEnabled());
    QVERIFY(w_->runButton()->normal()->isEnabled());
    QVERIFY(!w_->dialogShown());
    // A lock while the library tab is already disabled does nothing.
    w_->library()->picturesTab()->setEnabled(false);
    w_->LockWorkbench();
    QVERIFY(editor()->isEnabled());
}

// The second message replaces the first, and a single OK hides the panel, clears dialogShown and
// unlocks the editor.
void MainWindowTest::twoMessagesOneOk() {
    w_->ShowMessage(QStringLiteral("первое"));
    w_->ShowMessage(QStringLiteral("второе\r\nстрока"));
    QCOMPARE(w_->messagePanel()->text(), QStringLiteral("второе\r\nстрока"));
    QVERIFY(w_->messagePanel()->isVisible());
    QCOMPARE(w_->messagePanel()->geometry(), QRect(123, 186, 538, 227));
    QVERIFY(!editor()->isEnabled());
    Release(w_->messagePanel()->okButton());
    QVERIFY(!w_->messagePanel()->isVisible());
    QVERIFY(!w_->dialogShown());
    QVERIFY(editor()->isEnabled());
}

// Twelve StepMenuSlide calls hide the palette and twelve more show it. menuTop is 15 times the
// palette's y at both ends (1320 = 88×15, −5640 = −376×15), moving 6960/12 = 580 per step.
// backingLeft moves 1668/12 = 139 per step, and at −1668 the backing is at −111, the palette's
// width. Once hidden, the editor widens by 91 pixels, from left 120 to 29.
void MainWindowTest::paletteSlide() {
    QWidget* palette = w_->commandPalette();
    QCOMPARE(palette->geometry(), QRect(0, 88, 111, 464));
    QCOMPARE(w_->showMenuButton()->toolTip(), QString());
    for (int step = 1; step <= 12; ++step) {
        w_->StepMenuSlide();
        // The editor stays beside the palette until the palette has gone.
        if (step < 12) QCOMPARE(editor()->geometry(), QRect(120, 94, 355, 457));
    }
    QCOMPARE(w_->menuSlide().menuTop, -5640);
    QCOMPARE(w_->menuSlide().backingLeft, -1668);
    QVERIFY(w_->menuSlide().menuHidden);
    QCOMPARE(palette->y(), -376);
    QCOMPARE(w_->paletteBacking()->x(), -111);
    QCOMPARE(editor()->geometry(), QRect(29, 94, 446, 457));
    QCOMPARE(w_->showMenuButton()->toolTip(), QStringLiteral(" Показать меню "));
    w_->StepMenuSlide();
    // Showing: the editor goes back at the first step.
    QCOMPARE(editor()->geometry(), QRect(120, 94, 355, 457));
    for (int step = 2; step <= 12; ++step) w_->StepMenuSlide();
    QCOMPARE(w_->menuSlide().menuTop, 1320);
    QCOMPARE(w_->menuSlide().backingLeft, 0);
    QVERIFY(!w_->menuSlide().menuHidden);
    QCOMPARE(palette->y(), 88);
    QCOMPARE(w_->paletteBacking()->x(), 0);
    QCOMPARE(w_->showMenuButton()->toolTip(), QStringLiteral(" Спрятать меню "));
}

// The timer carries the slide through all its steps on its own.
void MainWindowTest::paletteSlideByTimerRunsToItsEnd() {
    Release(w_->showMenuButton());
    Release(w_->showMenuButton());  // a second click during the slide changes nothing
    QVERIFY(w_->menuSlideTimer().isActive());
    QTRY_VERIFY(!w_->menuSlideTimer().isActive());
    QVERIFY(w_->menuSlide().menuHidden);
    QCOMPARE(w_->menuSlide().menuTop, -5640);
}

// A resize is undone at once; a maximize is undone only after events are processed, hence
// QTRY_COMPARE.
void MainWindowTest::windowSnapsBack() {
    w_->resize(900, 700);
    QCOMPARE(w_->size(), QSize(800, 600));
    w_->showMaximized();
    QTRY_COMPARE(w_->size(), QSize(800, 600));
    QCOMPARE(w_->windowTitle(), QStringLiteral(" Ziglet " ZIGLET_VERSION " beta"));
}

// The editor's fixed region: no wrapping, both scroll bars always on, 9.75 pt, a font with
// Cyrillic glyphs.
void MainWindowTest::editorRegion() {
    QCOMPARE(editor()->geometry(), QRect(120, 94, 355, 457));
    QCOMPARE(editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(editor()->font().pointSizeF(), 9.75);
    QVERIFY(QFontInfo(editor()->font()).family().size() > 0);
    QVERIFY(QFontMetrics(editor()->font()).inFont(u'Ж'));
    // Line numbers sit in a margin inside the editor's own region.
    QVERIFY(editor()->viewport()->geometry().left() >= editor()->lineNumberWidth());
    QVERIFY(editor()->lineNumberWidth() < 40);
}

ZIGLET_UI_TEST(MainWindowTest)
#include "main_window_test.moc"
