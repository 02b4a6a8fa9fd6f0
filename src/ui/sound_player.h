// The workbench's sounds: "звук =" and the sound dialog's test button. A
// sound is played from memory, read by the run (or the dialog) beforehand, on
// an audio output of its own, so it starts as soon as it is asked for,
// however often and whatever played before.
#pragma once

#include <QBuffer>
#include <QObject>
#include <QString>

#include "platform/wave_file.h"

class QAudioSink;

namespace ziglet {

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

signals:
    // A sound was asked for; emitted before it starts.
    void Asked(const QString& path);

private:
    QAudioSink* sink_ = nullptr;
    QBuffer playing_;
};

}  // namespace ziglet
