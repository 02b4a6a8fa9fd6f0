// The host of ziglet-run: an in-memory editor, a virtual clock that advances
// only when the engine waits, and keys pressed at scripted frames.
#pragma once

#include <QString>
#include <chrono>
#include <optional>
#include <vector>

#include "core/host.h"
#include "core/machine.h"
#include "platform/gif_recording.h"
#include "run/deferred_frame.h"

namespace ziglet {

struct ScriptedKey {
    int code = 0;
    long long downBefore = 0;  // pressed just before this frame
    long long upAfter = 0;     // released just after this frame
};

struct RunOptions {
    QString folder;
    long long framesAfterMain = 0;
    long long maxFrames = 100000;
    double maxSeconds = 60;  // of real time, from the host's making
    std::vector<ScriptedKey> keys;
    bool turbo = true;
    std::optional<FileIdentity> programIdentity;
    // Only --png shows the last frame; without it no frame is kept at all.
    bool lastFrameWanted = false;
    // --gif: every frame is composed and shown to the recording.
    bool everyFrameWanted = false;
    // A message's line breaks printed as \x0d\x0a rather than " | ", so that
    // the text reads back exactly (the gallery's runs).
    bool escapedBreaks = false;
    // --hints: a line "HINT: …" after a message when a slip is likely.
    bool hints = false;
    // Nothing printed: a task's solution, run beside the child's program.
    bool silent = false;
};

// Which budget ended the run.
enum class Budget { None, Frames, Seconds };

// ziglet-run's line for a budget that ended a run; empty for none.
QString BudgetLine(Budget budget, const RunOptions& options);

class HeadlessHost : public Host {
public:
    HeadlessHost(const RunOptions& options, const QString& programText);
    void Attach(Machine* machine) { machine_ = machine; }

    const RunOptions& options() const { return options_; }
    bool messageShown() const { return messageShown_; }
    const QString& lastMessage() const { return lastMessage_; }
    Budget budgetEnded() const { return budgetEnded_; }
    bool stoppedQuietly() const { return stoppedQuietly_; }
    // Frames go to `recording` as they are composed, at the run's clock; a
    // recording that fails ends the run as Esc does.
    void RecordInto(GifRecording* recording) { recording_ = recording; }
    bool recordingFailed() const { return recordingFailed_; }
    // Ends the run the way Esc does.
    void StopAsEsc();
    // Frames are composed for nobody during the run; after it, the last one
    // is composed for real, as it was.
    void ComposeLastFrame() { lastFrame_.Compose(*machine_); }

    void ProcessMessages() override {}
    void ProcessMessagesRepeatedly(int) override {}
    bool InputWaiting() override { return false; }
    double TickCount() override { return clock_; }
    void WaitUntil(double deadline) override;
    void LineStarting() override { KeepTimeBudget(); }
    void ResourceRead() override { CheckTimeBudget(); }
    void FrameStarting(long long frame) override;
    void FrameEnded(long long frame) override;
    bool FrameWanted() override;
    void BackBufferChanging(const QRect& area) override;
    void BackBufferPixelsChanging(std::span<const int> offsets, int width) override;
    bool KeepsReplacedPixels() const override {
        return options_.lastFrameWanted && !options_.everyFrameWanted;
    }
    void ShowFrame(const QImage& game) override;
    void MainFinished() override;
    void ShowGameScreen(bool) override {}
    void ShowMessage(const QString& text) override;
    bool WantsHints() const override { return options_.hints; }
    void ShowHint(const QString& hint) override;
    void PlaySound(const QString& name, const QString& path, const WaveSound& sound) override;
    void Beep() override;
    void RunGaveUp(int line, const QString& text) override;
    QString EditorText() override { return text_; }
    void SetEditorText(const QString& text) override;
    int EditorCaret() override { return caret_; }
    void SetEditorCaret(int offset) override;
    bool TextModified() override { return modified_; }
    void SetTextModified(bool modified) override { modified_ = modified; }
    void LockWorkbench() override {}
    void UnlockWorkbench() override {}
    QString ProgramFolder() override { return options_.folder; }
    std::optional<FileIdentity> ProgramFile() override { return options_.programIdentity; }

private:
    // Ends the run once the real time is up. The clock is read at every
    // ClockEvery-th call only: lines are far more frequent than any need.
    void KeepTimeBudget();
    // The same, the clock read now.
    void CheckTimeBudget();
    static constexpr unsigned ClockEvery = 128;

    RunOptions options_;
    Machine* machine_ = nullptr;
    QString text_;
    int caret_ = 0;
    bool modified_ = false;
    double clock_ = 0;
    bool messageShown_ = false;
    QString lastMessage_;
    Budget budgetEnded_ = Budget::None;
    bool stoppedQuietly_ = false;
    std::chrono::steady_clock::time_point deadline_;
    unsigned budgetCalls_ = 0;
    bool mainFinished_ = false;
    long long framesAfterMain_ = 0;
    DeferredFrame lastFrame_;
    GifRecording* recording_ = nullptr;
    bool recordingFailed_ = false;
};

}  // namespace ziglet
