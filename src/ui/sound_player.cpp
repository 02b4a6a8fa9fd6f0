/*
 * Keeps one SoundOutput on a private thread and reaches it only through queued calls, so playing
 * and stopping never run on the caller's thread.
 */
#include "ui/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "ui/sound_output.h"

namespace ziglet {

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent),
      output_(new SoundOutput),
      hasOutput_([] { return !QMediaDevices::audioOutputs().isEmpty(); }) {
    thread_.setObjectName(QStringLiteral("ziglet sound"));
    output_->moveToThread(&thread_);
    thread_.start();
}

SoundPlayer::~SoundPlayer() {
    // The output is closed on its own thread, then the thread ends.
    QMetaObject::invokeMethod(
        output_, [output = output_] { delete output; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

void SoundPlayer::Play(const QString& path, const WaveSound& sound) {
    emit Asked(path);
    // Listeners hear of every request, even an unplayable one.
    if (!sound.playable()) return;
    QMetaObject::invokeMethod(output_, [output = output_, sound] { output->Play(sound); });
}

bool SoundPlayer::PlayFile(const QString& path) {
    WaveSound sound;
    const bool playable = ReadWaveFile(path, sound);
    Play(path, sound);
    return playable;
}

void SoundPlayer::Stop() {
    QMetaObject::invokeMethod(output_, [output = output_] { output->Stop(); });
}

}  // namespace ziglet
