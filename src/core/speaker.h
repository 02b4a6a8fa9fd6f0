// What a run says to the child: messages and sounds.
#pragma once

#include <QString>

#include "platform/wave_file.h"

namespace ziglet {

class Speaker {
public:
    virtual ~Speaker() = default;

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
    // A hint for a slip ("Может быть, «вперед»?") is worked out only for a
    // host that shows hints; the messages themselves never change for them.
    virtual bool WantsHints() const { return false; }
    // A line under the message just shown.
    virtual void ShowHint(const QString& /*hint*/) {}
};

}  // namespace ziglet
