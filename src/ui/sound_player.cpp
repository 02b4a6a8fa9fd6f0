#include "ui/sound_player.h"

#include <QAudioFormat>
#include <QAudioSink>

namespace ziglet {

namespace {

QAudioFormat FormatOf(const WaveSound& sound) {
    QAudioFormat format;
    format.setChannelCount(sound.channels);
    format.setSampleRate(sound.sampleRate);
    format.setSampleFormat(sound.floating              ? QAudioFormat::Float
                           : sound.bitsPerSample == 8  ? QAudioFormat::UInt8
                           : sound.bitsPerSample == 16 ? QAudioFormat::Int16
                                                       : QAudioFormat::Int32);
    return format;
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
    delete sink_;  // before the buffer it reads
}

void SoundPlayer::Play(const QString& path, const WaveSound& sound) {
    emit Asked(path);
    if (!sound.playable()) return;
    // A new sound replaces the one playing, on an output of its own: an
    // output stopped and started again does not reliably play.
    delete sink_;
    sink_ = new QAudioSink(FormatOf(sound), this);
    playing_.close();
    playing_.setData(sound.samples);  // shared, not copied
    playing_.open(QIODevice::ReadOnly);
    sink_->start(&playing_);
}

bool SoundPlayer::PlayFile(const QString& path) {
    WaveSound sound;
    const bool playable = ReadWaveFile(path, sound);
    Play(path, sound);
    return playable;
}

}  // namespace ziglet
