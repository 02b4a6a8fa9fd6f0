// What the listening tests share: a sound's loudness over time, read from a
// wave file or a recording, and how closely a recording follows a file.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QWaveDecoder>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ziglet::listening {

constexpr int RecordRate = 44100;
constexpr double WindowMs = 5;  // the loudness envelope's step

// Root-mean-square loudness of each WindowMs of mono 16-bit samples, 0..1.
inline std::vector<double> Envelope(const std::vector<double>& samples, int rate) {
    const double step = rate * WindowMs / 1000;
    std::vector<double> env;
    for (int k = 0;; ++k) {
        const size_t from = size_t(k * step), to = size_t((k + 1) * step);
        if (to > samples.size()) break;
        double sum = 0;
        for (size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
        env.push_back(std::sqrt(sum / double(to - from)));
    }
    return env;
}

inline std::vector<double> Samples(const QByteArray& pcm, int channels) {
    std::vector<double> out;
    const auto* s = reinterpret_cast<const qint16*>(pcm.constData());
    const qsizetype frames = pcm.size() / 2 / channels;
    for (qsizetype f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < channels; ++c) sum += s[f * channels + c];
        out.push_back(sum / channels / 32768.0);
    }
    return out;
}

struct Reference {
    QString name;
    std::vector<double> env;
};

inline bool LoadReference(const QString& path, Reference& ref) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QWaveDecoder wave(&file);
    if (!wave.open(QIODevice::ReadOnly)) return false;
    const QAudioFormat format = wave.audioFormat();
    if (format.sampleFormat() != QAudioFormat::Int16) return false;
    ref.name = QFileInfo(path).fileName();
    ref.env = Envelope(Samples(wave.readAll(), format.channelCount()), format.sampleRate());
    return !ref.env.empty();
}

// The recording's loudness over any WindowMs, at a finer step than the
// envelope's, to line a file up with it.
class Heard {
public:
    explicit Heard(const std::vector<double>& samples) : sums_(samples.size() + 1, 0) {
        for (size_t i = 0; i < samples.size(); ++i)
            sums_[i + 1] = sums_[i] + samples[i] * samples[i];
    }
    double endMs() const { return double(sums_.size() - 1) * 1000 / RecordRate; }
    double LoudnessAt(double ms) const {
        const size_t n = size_t(RecordRate * WindowMs / 1000);
        const size_t from = size_t(std::max(0.0, ms) * RecordRate / 1000);
        if (from + n >= sums_.size()) return 0;
        return std::sqrt((sums_[from + n] - sums_[from]) / double(n));
    }

private:
    std::vector<double> sums_;
};

// How well the recording from `ms` on follows a file's envelope and then
// silence, up to `untilMs`: 1 exactly, 0 or less for silence or another sound.
// The server's resampling may soften a sound a little: the file is scaled to
// the recording's loudness first, by no more than a factor of two.
inline double Match(const Heard& heard, double ms, const std::vector<double>& env, double untilMs) {
    constexpr double TailMs = 100;  // silence expected after the file's end
    const size_t windows = size_t(
        std::max(0.0, std::min(double(env.size()) * WindowMs + TailMs, untilMs - ms) / WindowMs));
    if (windows < std::min<size_t>(env.size(), 8)) return -1;  // too little to tell
    std::vector<double> h(windows), e(windows, 0);
    double heardSum = 0, fileSum = 0;
    for (size_t k = 0; k < windows; ++k) {
        h[k] = heard.LoudnessAt(ms + double(k) * WindowMs);
        if (k < env.size()) e[k] = env[k];
        heardSum += h[k], fileSum += e[k];
    }
    if (fileSum <= 0) return 0;
    const double gain = std::clamp(heardSum / fileSum, 0.5, 2.0);
    double difference = 0;
    for (size_t k = 0; k < windows; ++k) difference += std::abs(h[k] - gain * e[k]);
    return 1 - difference / (gain * fileSum);
}

}  // namespace ziglet::listening
