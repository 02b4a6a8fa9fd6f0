#include "ui/sound_player.h"

#include <QAudioSink>
#include <QFile>
#include <QFileInfo>
#include <QWaveDecoder>

namespace ziglet {

namespace {

// The samples of a wave file whose header the audio output understands.
bool ReadWave(const QString& path, QAudioFormat& format, QByteArray& samples) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QWaveDecoder wave(&file);
    // A whole file is at hand, so the header is read here and now.
    if (!wave.open(QIODevice::ReadOnly) || !wave.audioFormat().isValid()) return false;
    format = wave.audioFormat();
    samples = wave.readAll();
    samples.truncate(samples.size() - samples.size() % format.bytesPerFrame());
    return !samples.isEmpty();
}

}  // namespace

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
    delete sink_;  // before the buffer it reads
}

const SoundPlayer::Sound& SoundPlayer::Load(const QString& path) {
    const QFileInfo info(path);
    Sound& sound = sounds_[path];
    if (sound.size != info.size() || sound.modified != info.lastModified()) {
        sound = Sound{info.lastModified(), info.size(), {}, {}};
        if (!ReadWave(path, sound.format, sound.samples)) sound.samples.clear();
    }
    return sound;
}

bool SoundPlayer::Play(const QString& path) {
    emit Asked(path);
    const Sound& sound = Load(path);
    if (sound.samples.isEmpty()) return false;
    // A new sound replaces the one playing, on an output of its own: an
    // output stopped and started again does not reliably play.
    delete sink_;
    sink_ = new QAudioSink(sound.format, this);
    playing_.close();
    playing_.setData(sound.samples);  // shared, not copied
    playing_.open(QIODevice::ReadOnly);
    sink_->start(&playing_);
    return true;
}

}  // namespace ziglet
