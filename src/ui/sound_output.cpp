#include "ui/sound_output.h"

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

SoundOutput::~SoundOutput() {
    Stop();
}

void SoundOutput::Play(const WaveSound& sound) {
    // A new sound replaces the one playing, on an output of its own: an
    // output stopped and started again does not reliably play.
    Stop();
    sink_ = new QAudioSink(FormatOf(sound), this);
    playing_ = new QBuffer(this);
    playing_->setData(sound.samples);  // shared, not copied
    playing_->open(QIODevice::ReadOnly);
    sink_->start(playing_);
}

void SoundOutput::Stop() {
    // The output before the buffer it reads.
    delete sink_;
    sink_ = nullptr;
    delete playing_;
    playing_ = nullptr;
}

}  // namespace ziglet
