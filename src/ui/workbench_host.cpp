#include "ui/workbench_host.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "core/editor_lines.h"
#include "core/numbers.h"
#include "core/run_pace.h"
#include "core/turtle_row.h"
#include "ui/game_screen.h"
#include "ui/main_window.h"
#include "ui/program_editor.h"
#include "ui/program_folder.h"
#include "ui/settings_dialog.h"
#include "ui/sound_player.h"
#include "ui/speed_control.h"
#include "ui/watch_control.h"
#include "ui/workbench_dialogs.h"

namespace ziglet {

namespace {

// The boxes of what the run shows: the turtle and the visible pictures.
QList<QRect> ShownBoxes(Machine& m) {
    auto pixels = [](const QString& number) {
        return int(std::clamp(LeadingNumber(number), -1e6, 1e6));
    };
    QList<QRect> boxes;
    for (int i = 0; i <= m.stage.PictureCount(); ++i) {
        const PictureRow& p = i == 0 ? TurtleRow(m.stage) : m.stage.pictures[i];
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
    // At "Мгновенно" the queue is looked at once a millisecond at the most: a
    // look costs a microsecond or two even when nothing waits, more than most
    // lines, and a key or Esc seen a millisecond later makes no difference.
    if (window_.machine().pace.speed == RunSpeed::Instant) {
        const qint64 now = clock_.nsecsElapsed();
        if (now - messagesLooked_ < InstantMessagesEvery) return;
        messagesLooked_ = now;
    }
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
    Machine& m = window_.machine();
    const bool instant = m.pace.speed == RunSpeed::Instant;
    // The speed changed: the frame left waiting is composed before any other.
    if (!instant) ComposeWaitingFrame();
    // A frame that nothing has changed would have the pixels of the latest.
    composing_ = FrameSignature::Of(m.stage);
    if (composing_ == latest_ && m.stage.game.cacheKey() == latestGame_)
        frame_ = Frame::Unchanged;
    else if (instant)
        frame_ = Frame::Deferred;
    else
        frame_ = Frame::Composed;
    if (frame_ == Frame::Deferred) {
        // Kept as it is now; the back buffer's changes from here on are noted.
        deferred_.Skip(m);
        latest_ = composing_;
        waiting_ = true;
    }
    return frame_ == Frame::Composed;
}

void WorkbenchHost::BackBufferChanging(const QRect& area) {
    deferred_.BackBufferChanging(window_.machine(), area);
}

void WorkbenchHost::BackBufferPixelsChanging(std::span<const int> offsets, int) {
    deferred_.BackBufferPixelsChanging(window_.machine(), offsets);
}

void WorkbenchHost::ComposeWaitingFrame() {
    if (!waiting_) return;
    waiting_ = false;
    Machine& m = window_.machine();
    deferred_.Compose(m);  // nothing when it was composed already, having kept too much
    latestGame_ = m.stage.game.cacheKey();
}

void WorkbenchHost::ShowFrame(const QImage& game) {
    if (frame_ == Frame::Unchanged) return;
    if (frame_ == Frame::Composed) {
        latest_ = composing_;
        latestGame_ = game.cacheKey();
    }
    // A composed frame changed only its box; a waiting one is composed at the paint.
    const QRect changed =
        frame_ == Frame::Composed ? window_.machine().stage.composed.changed : game.rect();
    frame_ = Frame::Unchanged;
    GameScreen* screen = window_.gameScreen();
    if (!screen->lineStripText().isEmpty()) screen->PlaceLineStrip(ShownBoxes(window_.machine()));
    screen->ShowImage(&game, changed);
}

void WorkbenchHost::ShowGameScreen(bool shown) {
    // A frame of the run before is never shown.
    deferred_ = DeferredFrame();
    waiting_ = false;
    window_.gameScreen()->ShowLineStrip(0, QString());
    window_.ShowGameScreen(shown);
    window_.watchControl()->GameScreenShown(shown);
}

void WorkbenchHost::ShowLineAhead(int line) {
    // The line as the child wrote it; the editor is locked during the run.
    const QList<QRect> shown = line > 0 ? ShownBoxes(window_.machine()) : QList<QRect>();
    // The text around the line, when the watcher reads at that pace, instead of the strip.
    if (window_.watchControl()->LineAhead(line, shown)) line = 0;
    if (line > 0) window_.gameScreen()->PlaceLineStrip(shown);
    window_.gameScreen()->ShowLineStrip(line,
                                        line > 0 ? ReadEditorLine(*this, line).text : QString());
    window_.speedControl()->Refresh();
}

void WorkbenchHost::ShowMessage(const QString& text) {
    message_ = text;
    window_.ShowMessage(text);
}

void WorkbenchHost::ShowHint(const QString& hint) {
    window_.ShowMessage(message_ + QStringLiteral("\r\n") + hint);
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
