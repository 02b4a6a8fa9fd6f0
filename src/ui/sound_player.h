// The workbench's sounds: "звук =" and the sound dialog's test button. A
// sound is played from memory, read by the run (or the dialog) beforehand, on
// an audio output of its own that lives on a thread of the player's: the
// output is fed from there, so a run that keeps the window's thread busy
// (drawing, decoding a large picture, a long loop) neither delays nor cuts it.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <functional>

#include "platform/wave_file.h"

namespace ziglet {

class SoundOutput;

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Plays the sound from its start at once, replacing the sound that plays.
    // `path` is only told to listeners.
    void Play(const QString& path, const WaveSound& sound);
    // Reads the wave file and plays it; false when it cannot be played.
    bool PlayFile(const QString& path);
    // Silences the sound that plays, if any.
    void Stop();
    // Whether the computer has a device to play sound on at all.
    bool HasOutput() const { return hasOutput_(); }
    // Replaces the check, for tests: their machines may or may not have one.
    void SetOutputCheck(std::function<bool()> check) { hasOutput_ = std::move(check); }

signals:
    // A sound was asked for; emitted before it starts.
    void Asked(const QString& path);

private:
    QThread thread_;
    SoundOutput* output_;  // lives on thread_
    std::function<bool()> hasOutput_;
};

}  // namespace ziglet
