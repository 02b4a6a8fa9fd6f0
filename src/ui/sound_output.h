// One sound at a time on an audio output, fed from the thread this object
// lives on (SoundPlayer's). It owns the samples it plays, so nothing the
// window's thread does changes them under it.
#pragma once

#include <QBuffer>
#include <QObject>

#include "platform/wave_file.h"

class QAudioSink;

namespace ziglet {

class SoundOutput : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SoundOutput() override;

    // Both are called on the output's own thread.
    void Play(const WaveSound& sound);
    void Stop();

private:
    QAudioSink* sink_ = nullptr;
    QBuffer* playing_ = nullptr;
};

}  // namespace ziglet
