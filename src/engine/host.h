// The one seam between the engine and the world around it. The workbench
// implements it with widgets and real time; ziglet-run with an in-memory editor,
// a virtual clock and scripted keys. The engine never asks which one it has.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <optional>
#include <span>

#include "platform/file_identity.h"
#include "platform/wave_file.h"

namespace ziglet {

class Host {
public:
    virtual ~Host() = default;

    // --- the window's event loop -------------------------------------------
    // Process the window's pending events once; handlers may re-enter the
    // machine (keys, the close button, Esc).
    virtual void ProcessMessages() = 0;
    // The same, `times` times over (the per-line delays). A host without a
    // window may skip the hundred calls that would each do nothing.
    virtual void ProcessMessagesRepeatedly(int times) {
        for (int i = 0; i < times; ++i) ProcessMessages();
    }
    // Is user input waiting to be processed?
    virtual bool InputWaiting() = 0;
    // Milliseconds since some fixed moment.
    virtual double TickCount() = 0;
    // Wait, without burning the processor, until an event has been processed
    // or TickCount() has passed the deadline. Callers loop until their own
    // condition holds. The frame pacing and "пауза" wait here.
    virtual void WaitUntil(double deadline) = 0;
    // A line is about to run, in the main program or an event body. ziglet-run
    // keeps its time budget here (a runaway event composes no frames).
    virtual void LineStarting() {}

    // --- frames ------------------------------------------------------------
    // A frame composition begins and ends; frames are counted from 1 over the
    // whole run. ziglet-run presses and releases its scripted keys and keeps
    // its frame budget here.
    virtual void FrameStarting(long long /*frame*/) {}
    virtual void FrameEnded(long long /*frame*/) {}
    // Does anybody look at this frame? When not, composition may skip copying
    // pixels (the key poll and the frame count stay).
    virtual bool FrameWanted() { return true; }
    // This part of the back buffer (in its own pixels) is about to change:
    // drawing, printing, or a new picture for the whole of it. ziglet-run keeps
    // what a frame it did not compose would have shown there.
    virtual void BackBufferChanging(const QRect& /*area*/) {}
    // These pixels of the back buffer, given as offsets y * width + x, are
    // about to change (a thin line). A host that needs no more than the box
    // around them gets it through BackBufferChanging.
    virtual void BackBufferPixelsChanging(std::span<const int> offsets, int width) {
        if (offsets.empty() || width <= 0) return;
        int left = width, right = -1, top = offsets.front() / width, bottom = offsets.front() / width;
        for (int offset : offsets) {
            const int x = offset % width, y = offset / width;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        BackBufferChanging(QRect(QPoint(left, top), QPoint(right, bottom)));
    }
    // The composed frame is ready; show it.
    virtual void ShowFrame(const QImage& game) = 0;
    // The main program has finished; frames and events go on.
    virtual void MainFinished() {}
    virtual void ShowGameScreen(bool shown) = 0;
    // The main program's next line, for watching a slowed or paused run; 0
    // when there is nothing to show.
    virtual void ShowLineAhead(int /*line*/) {}

    // --- messages and sound ------------------------------------------------
    // Show the text in the message panel and return at once; a second call
    // replaces the text. Lines are joined with CR LF.
    virtual void ShowMessage(const QString& text) = 0;
    // The run ended without a message: a command gave up at this line (a
    // number too large for it, a pause out of range). `text` is the line as
    // the editor has it. The workbench shows nothing, as it always has.
    virtual void RunGaveUp(int /*line*/, const QString& /*text*/) {}
    // "звук =": `name` as the program wrote it, `path` the file found for it in
    // the sounds folder and `sound` its samples; the path is empty when there is
    // no such file or it cannot be played (Beep follows). Returns at once; the
    // sound replaces any that is playing.
    virtual void PlaySound(const QString& name, const QString& path, const WaveSound& sound) = 0;
    // The system's alert sound.
    virtual void Beep() = 0;

    // --- the editor: text with CR LF line breaks and offsets counted in it ---
    virtual QString EditorText() = 0;
    virtual void SetEditorText(const QString& text) = 0;  // an edit like any other
    virtual int EditorCaret() = 0;
    virtual void SetEditorCaret(int offset) = 0;
    virtual bool TextModified() = 0;
    virtual void SetTextModified(bool modified) = 0;
    // Give the editor the focus after a run (when it is enabled).
    virtual void FocusEditor() {}

    // --- the workbench -----------------------------------------------------
    virtual void LockWorkbench() = 0;
    virtual void UnlockWorkbench() = 0;
    // The setting "После выполнения программы переходить в конец листинга".
    virtual bool CaretToEndAfterRun() { return false; }
    // Is a workbench dialog open? Keys then do not reach the run.
    virtual bool DialogShown() { return false; }
    // Is the key-code tool open? It then shows the code of the key pressed,
    // and the key goes no further.
    virtual bool KeyCodeToolTakesKey(int /*code*/) { return false; }
    // After a stop: refresh the window and redraw the library page.
    virtual void AfterStop() {}

    // The folder of Проекты, Картинки, Фоны, Звуки and backup.txt.
    virtual QString ProgramFolder() = 0;
    // The file the program was read from, when the host read it from one:
    // backup.txt is never written over it.
    virtual std::optional<FileIdentity> ProgramFile() { return std::nullopt; }
};

}  // namespace ziglet
