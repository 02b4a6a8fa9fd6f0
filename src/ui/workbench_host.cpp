#include "ui/workbench_host.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "engine/editor_lines.h"
#include "engine/numbers.h"
#include "engine/turtle_row.h"
#include "ui/game_screen.h"
#include "ui/main_window.h"
#include "ui/program_editor.h"
#include "ui/program_folder.h"
#include "ui/settings_dialog.h"
#include "ui/sound_player.h"
#include "ui/speed_control.h"
#include "ui/workbench_dialogs.h"

namespace ziglet {

namespace {

// The boxes of what the run shows: the turtle and the visible pictures.
QList<QRect> ShownBoxes(Machine& m) {
    auto pixels = [](const QString& number) {
        return int(std::clamp(LeadingNumber(number), -1e6, 1e6));
    };
    QList<QRect> boxes;
    for (int i = 0; i <= m.PictureCount(); ++i) {
        const PictureRow& p = i == 0 ? TurtleRow(m) : m.pictures[i];
        if (p.file.isEmpty() || p.visible != u"1") continue;
        boxes << QRect(pixels(p.x), pixels(p.y), pixels(p.width), pixels(p.height));
    }
    return boxes;
}

}  // namespace

WorkbenchHost::WorkbenchHost(MainWindow& window) : window_(window) {
    clock_.start();
}

void WorkbenchHost::ProcessMessages() {
    QCoreApplication::processEvents();
}

void WorkbenchHost::ProcessMessagesRepeatedly(int times) {
    // A pass over an empty queue changes nothing, so the passes stop at the
    // first that finds nothing: a hundred passes after every line would
    // otherwise ask the display server a hundred times, for most of a run's
    // time at full speed.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int i = 0; i < times; ++i)
        if (!dispatcher || !dispatcher->processEvents(QEventLoop::AllEvents)) break;
}

bool WorkbenchHost::InputWaiting() {
    // Qt cannot peek at its queue; input tends to come in bursts, so input seen
    // since the last question is taken as input still waiting.
    const bool seen = inputSeen_;
    inputSeen_ = false;
    return seen;
}

double WorkbenchHost::TickCount() {
    return double(clock_.elapsed());
}

void WorkbenchHost::WaitUntil(double deadline) {
    const double now = TickCount();
    if (now > deadline) return;
    // Sleep in the event loop: the timer wakes it just past the deadline (the
    // tick count is whole milliseconds, and callers wait for it to pass, so
    // waking on it would only spin), any event sooner.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(int(std::floor(deadline - now)) + 1);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool WorkbenchHost::FrameWanted() {
    // A frame that nothing has changed would have the pixels the screen shows.
    const Machine& m = window_.machine();
    composing_ = FrameSignature::Of(m);
    composed_ = !(composing_ == shown_) || m.game.cacheKey() != shownGame_;
    return composed_;
}

void WorkbenchHost::ShowFrame(const QImage& game) {
    if (!composed_) return;
    composed_ = false;
    shown_ = composing_;
    shownGame_ = game.cacheKey();
    GameScreen* screen = window_.gameScreen();
    if (!screen->lineStripText().isEmpty()) screen->PlaceLineStrip(ShownBoxes(window_.machine()));
    screen->ShowImage(&game);
}

void WorkbenchHost::ShowGameScreen(bool shown) {
    window_.gameScreen()->ShowLineStrip(0, QString());
    window_.ShowGameScreen(shown);
}

void WorkbenchHost::ShowLineAhead(int line) {
    // The line as the child wrote it; the editor is locked during the run.
    if (line > 0) window_.gameScreen()->PlaceLineStrip(ShownBoxes(window_.machine()));
    window_.gameScreen()->ShowLineStrip(line,
                                        line > 0 ? ReadEditorLine(*this, line).text : QString());
    window_.speedControl()->Refresh();
}

void WorkbenchHost::ShowMessage(const QString& text) {
    window_.ShowMessage(text);
}

SoundPlayer& WorkbenchHost::soundPlayer() {
    if (!sound_) sound_ = new SoundPlayer(&window_);
    return *sound_;
}

void WorkbenchHost::PlaySound(const QString&, const QString& path, const WaveSound& sound) {
    // A file missing or unplayable beeps through the engine.
    if (sound.playable()) soundPlayer().Play(path, sound);
}

void WorkbenchHost::Beep() {
    QApplication::beep();
}

QString WorkbenchHost::EditorText() {
    return window_.editor()->crLfText();
}

void WorkbenchHost::SetEditorText(const QString& text) {
    window_.editor()->setCrLfText(text);
}

int WorkbenchHost::EditorCaret() {
    return window_.editor()->caretOffset();
}

void WorkbenchHost::SetEditorCaret(int offset) {
    window_.editor()->setCaretOffset(offset);
}

bool WorkbenchHost::TextModified() {
    return window_.textModified();
}

void WorkbenchHost::SetTextModified(bool modified) {
    window_.setTextModified(modified);
}

void WorkbenchHost::FocusEditor() {
    window_.FocusEditorIfEnabled();
}

void WorkbenchHost::LockWorkbench() {
    window_.LockWorkbench();
}

void WorkbenchHost::UnlockWorkbench() {
    window_.UnlockWorkbench();
}

bool WorkbenchHost::CaretToEndAfterRun() {
    return window_.dialogs()->settings()->caretToEndAfterRun();
}

bool WorkbenchHost::DialogShown() {
    return window_.dialogShown();
}

void WorkbenchHost::AfterStop() {
    // A stopped run is silent at once.
    if (sound_) sound_->Stop();
    RestoreCaret(*this, caret_, CaretToEndAfterRun());
    window_.update();
    emit window_.AfterStop();
}

QString WorkbenchHost::ProgramFolder() {
    if (programFolder_.isEmpty()) programFolder_ = FindProgramFolder();
    return programFolder_;
}

}  // namespace ziglet
