// The engine's host in the workbench: real time, the window's event loop, the
// editor widget, the message panel and the sound device.
#pragma once

#include <QElapsedTimer>

#include "core/frame_signature.h"
#include "core/host.h"
#include "run/deferred_frame.h"
#include "ui/caret_record.h"

namespace ziglet {

class MainWindow;
class SoundPlayer;

class WorkbenchHost : public Host {
public:
    explicit WorkbenchHost(MainWindow& window);

    // The window saw a key or mouse event; InputWaiting reports it once.
    void NoteInput() { inputSeen_ = true; }
    // Tests and later start-up steps choose the folder themselves.
    void setProgramFolder(const QString& folder) { programFolder_ = folder; }
    // Made at the first sound.
    SoundPlayer& soundPlayer();
    // A run is about to start: the caret goes back here when it stops.
    void RunStarting() { caret_ = RecordCaret(*this); }
    // The setting "После выполнения программы переходить в конец листинга".
    bool CaretToEndAfterRun();
    // At "Мгновенно" frames are composed only when the screen is about to
    // show them: the game screen calls this before it paints, and a snapshot
    // before it saves. The latest frame's pixels are then in the machine's game.
    void ComposeWaitingFrame();

    void ProcessMessages() override;
    void ProcessMessagesRepeatedly(int times) override;
    bool InputWaiting() override;
    double TickCount() override;
    void WaitUntil(double deadline) override;
    bool FrameWanted() override;
    void BackBufferChanging(const QRect& area) override;
    void BackBufferPixelsChanging(std::span<const int> offsets, int width) override;
    bool KeepsReplacedPixels() const override { return deferred_.kept(); }
    void ShowFrame(const QImage& game) override;
    void ShowGameScreen(bool shown) override;
    void ShowLineAhead(int line) override;
    void ShowMessage(const QString& text) override;
    // The hint goes under the message's own lines, in the same panel.
    bool WantsHints() const override { return true; }
    void ShowHint(const QString& hint) override;
    void PlaySound(const QString& name, const QString& path, const WaveSound& sound) override;
    void Beep() override;
    QString EditorText() override;
    void SetEditorText(const QString& text) override;
    int EditorCaret() override;
    void SetEditorCaret(int offset) override;
    bool TextModified() override;
    void SetTextModified(bool modified) override;
    void FocusEditor() override;
    void LockWorkbench() override;
    void UnlockWorkbench() override;
    bool DialogShown() override;
    void AfterStop() override;
    QString ProgramFolder() override;

private:
    MainWindow& window_;
    QElapsedTimer clock_;
    // When the window's queue was last looked at between lines, at "Мгновенно".
    qint64 messagesLooked_ = 0;
    static constexpr qint64 InstantMessagesEvery = 1'000'000;  // nanoseconds
    bool inputSeen_ = false;
    SoundPlayer* sound_ = nullptr;
    QString programFolder_;
    QString message_;  // the last message shown, which a hint goes under
    CaretRecord caret_;
    // The latest frame, composed or waiting, to leave an unchanged one alone.
    FrameSignature latest_, composing_;
    qint64 latestGame_ = 0;
    // What becomes of the frame being composed now.
    enum class Frame { Unchanged, Composed, Deferred } frame_ = Frame::Unchanged;
    // The latest frame at "Мгновенно", kept until the screen shows it.
    DeferredFrame deferred_;
    bool waiting_ = false;
};

}  // namespace ziglet
