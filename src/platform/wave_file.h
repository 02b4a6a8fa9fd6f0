// Wave files, read by our own small reader so that the run decides once, the
// same way for the workbench and ziglet-run, which sound files can be played:
// a file that cannot be is treated as missing and beeps.
#pragma once

#include <QByteArray>
#include <QString>

namespace ziglet {

// A minute and a half of CD-quality stereo, and more: school sounds are short.
constexpr qint64 SoundFileLimit = 16LL << 20;

struct WaveSound {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;  // 8 (unsigned), 16, 32, or 32 with `floating`
    bool floating = false;
    QByteArray samples;  // whole frames only; never empty in a playable sound

    bool playable() const { return !samples.isEmpty(); }
};

// The sound of a wave file's bytes: PCM of 8, 16 or 32 bits or 32-bit float,
// 1 to 8 channels, with at least one whole frame of samples. False otherwise.
bool DecodeWave(const QByteArray& bytes, WaveSound& sound);

// DecodeWave of a regular file of at most SoundFileLimit bytes.
bool ReadWaveFile(const QString& path, WaveSound& sound);

}  // namespace ziglet
