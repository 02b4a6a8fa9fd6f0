/*
 * Implements the headless Host: no window and no real waiting, with keys pressed and released at
 * the frame numbers listed in options_.keys. clock_ is virtual and moves only in WaitUntil, while
 * a real-time deadline runs beside it. The run ends the way Esc ends it, by StopAsEsc, for a frame
 * budget, the deadline, enough frames after the main program, or a failed recording. Messages,
 * hints, sounds and beeps become stdout lines unless options_.silent is set. Attach must come
 * before the machine runs, because most callbacks dereference machine_ without a check.
 */
#include "headless_host.h"

#include <cmath>
#include <cstdio>

#include "core/stop.h"
#include "interp/key_events.h"
#include "output.h"

namespace ziglet {

// Budget::None breaks out to the empty string at the end.
QString BudgetLine(Budget budget, const RunOptions& options) {
    switch (budget) {
        case Budget::None:
            break;
        case Budget::Frames:
            return QStringLiteral("ziglet-run: stopped after %1 frames (--max-frames)")
                .arg(options.maxFrames);
        case Budget::Seconds:
            return QStringLiteral("ziglet-run: stopped after %1 s (--max-seconds)")
                .arg(options.maxSeconds);
    }
    return QString();
}

// The deadline is fixed when the host is made, so time spent before the run starts counts too;
// maxSeconds 60 puts it 60 s after construction.
HeadlessHost::HeadlessHost(const RunOptions& options, const QString& programText)
    : options_(options),
      text_(programText),
      deadline_(std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(options.maxSeconds))) {}

void HeadlessHost::StopAsEsc() {
    // A second call, or one before Attach, does nothing, so every budget check can call this
    // freely.
    if (!machine_ || !machine_->run.running) return;
    machine_->run.running = false;
    StopRun(*machine_);
}

void HeadlessHost::KeepTimeBudget() {
    // With ClockEvery 128, the clock is read on calls 128, 256 and so on.
    if (++budgetCalls_ % ClockEvery == 0) CheckTimeBudget();
}

void HeadlessHost::CheckTimeBudget() {
    if (std::chrono::steady_clock::now() < deadline_) return;
    if (!machine_ || !machine_->run.running) return;
    budgetEnded_ = Budget::Seconds;
    StopAsEsc();
}

void HeadlessHost::WaitUntil(double deadline) {
    KeepTimeBudget();
    // Nothing real to wait for: time jumps to just past the deadline.
    clock_ = std::max(clock_, std::floor(deadline) + 1);
}

void HeadlessHost::FrameStarting(long long frame) {
    for (const ScriptedKey& key : options_.keys)
        if (key.downBefore == frame) WindowKeyDown(*machine_, key.code);
}

bool HeadlessHost::FrameWanted() {
    if (options_.everyFrameWanted) return true;
    // Nobody looks at a frame, and a composition that fails ends quietly:
    // what is not kept for the PNG need not be kept at all.
    if (options_.lastFrameWanted) lastFrame_.Skip(*machine_);
    return false;
}

void HeadlessHost::ShowFrame(const QImage& game) {
    if (!recording_ || recordingFailed_) return;
    if (!recording_->Add(game, clock_)) {
        recordingFailed_ = true;
        StopAsEsc();
    }
}

void HeadlessHost::BackBufferChanging(const QRect& area) {
    lastFrame_.BackBufferChanging(*machine_, area);
}

void HeadlessHost::BackBufferPixelsChanging(std::span<const int> offsets, int) {
    lastFrame_.BackBufferPixelsChanging(*machine_, offsets);
}

void HeadlessHost::FrameEnded(long long frame) {
    for (const ScriptedKey& key : options_.keys)
        if (key.upAfter == frame) WindowKeyUp(*machine_, key.code);
    KeepTimeBudget();
    // With maxFrames 0, the first frame to end stops the run; the return keeps this frame from
    // also counting toward framesAfterMain.
    if (frame >= options_.maxFrames && machine_->run.running) {
        budgetEnded_ = Budget::Frames;
        StopAsEsc();
        return;
    }
    // Only frames that end after MainFinished are counted: with framesAfterMain 2, the second such
    // frame stops the run.
    if (mainFinished_ && ++framesAfterMain_ >= options_.framesAfterMain) StopAsEsc();
}

void HeadlessHost::MainFinished() {
    mainFinished_ = true;
    // Zero or a negative count stops the run at once, with no frame after the main program.
    if (options_.framesAfterMain <= 0) StopAsEsc();
}

void HeadlessHost::ShowMessage(const QString& text) {
    messageShown_ = true;
    lastMessage_ = text;
    if (options_.silent) return;
    QString joined = text;
    // By default "a\r\nb" prints as "MESSAGE: a | b", so one message stays on one line.
    if (!options_.escapedBreaks) joined.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    PrintLine(QStringLiteral("MESSAGE: ") + VisibleText(joined));
    std::fflush(stdout);
}

void HeadlessHost::ShowHint(const QString& hint) {
    if (options_.silent) return;
    PrintLine(QStringLiteral("HINT: ") + VisibleText(hint));
    std::fflush(stdout);
}

void HeadlessHost::RunGaveUp(int line, const QString& text) {
    stoppedQuietly_ = true;
    if (options_.silent) return;
    PrintErrorLine(text.isEmpty()
                       ? QStringLiteral("STOPPED")
                       : QStringLiteral("STOPPED: line %1: ").arg(line) + VisibleText(text));
}

void HeadlessHost::PlaySound(const QString& name, const QString&, const WaveSound&) {
    if (options_.silent) return;
    // "звук =" without a name: the line is SOUND alone, no trailing blank.
    PrintLine(name.isEmpty() ? QStringLiteral("SOUND")
                             : QStringLiteral("SOUND ") + VisibleText(name));
    std::fflush(stdout);
}

void HeadlessHost::Beep() {
    if (options_.silent) return;
    PrintLine(QStringLiteral("BEEP"));
    std::fflush(stdout);
}

void HeadlessHost::SetEditorText(const QString& text) {
    text_ = text;
    caret_ = 0;
    modified_ = true;
}

void HeadlessHost::SetEditorCaret(int offset) {
    // An offset outside the text is pulled to its nearest end: -3 gives 0, and 50 in a
    // 10-character text gives 10.
    caret_ = std::clamp(offset, 0, int(text_.size()));
}

}  // namespace ziglet
