// Listens to the workbench. The real window runs a program of different,
// repeated and interrupting sounds while parec records what the sound server
// mixes (its default sink's monitor); every sound must be heard, in order,
// beginning soon after its command ran. The sound server is the caller's
// (listening_test.sh starts a private one).
//   sound_listening SOUNDS_FOLDER
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWaveDecoder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

#include "engine/stop.h"
#include "ui/main_window.h"
#include "ui/sound_player.h"
#include "ui/workbench_host.h"

using namespace ziglet;

namespace {

constexpr int RecordRate = 44100;
constexpr double WindowMs = 5;    // the loudness envelope's step
constexpr double EarlyMs = -30;   // a sound heard before its command: the clocks disagree
constexpr double LateMs = 150;    // the longest delay from command to sound
constexpr double SearchMs = 600;  // how far past its command a sound is looked for
constexpr double MinMatch = 0.8;  // how closely the loudness must follow the file's

// Different files, one repeated quickly, and sounds that cut others short.
const char* const Program =
    "пауза 300\n"
    "звук = ой.wav\n"
    "пауза 1000\n"
    "звук = монета.wav\n"
    "пауза 700\n"
    "звук = ой.wav\n"
    "пауза 1000\n"
    "звук = монета.wav\n"
    "пауза 600\n"
    "звук = монета.wav\n"
    "пауза 600\n"
    "звук = монета.wav\n"
    "пауза 600\n"
    "звук = хлоп.wav\n"
    "пауза 400\n"
    "звук = ой.wav\n"
    "пауза 250\n"
    "звук = прыжок.wav\n"
    "пауза 1000\n";
constexpr int SoundsInProgram = 9;

// Root-mean-square loudness of each WindowMs of mono 16-bit samples, 0..1.
std::vector<double> Envelope(const std::vector<double>& samples, int rate) {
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

std::vector<double> Samples(const QByteArray& pcm, int channels) {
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

bool LoadReference(const QString& path, Reference& ref) {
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
double Match(const Heard& heard, double ms, const std::vector<double>& env, double untilMs) {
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

// parec on the default sink's monitor. The moment of each sample on the
// test's clock is estimated from when data arrives: a chunk arrives after its
// last sample was mixed, so the earliest arrival less the audio before it
// bounds the recording's start from above.
class Recorder : public QObject {
public:
    Recorder(const QElapsedTimer& clock) : clock_(clock) {
        connect(&parec_, &QProcess::readyReadStandardOutput, this, [this] { Read(); });
    }
    bool Start() {
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=%1").arg(RecordRate), QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=10"), QStringLiteral("-d"),
                      QStringLiteral("@DEFAULT_MONITOR@")});
        return parec_.waitForStarted(5000);
    }
    void Stop() {
        Read();
        parec_.terminate();
        parec_.waitForFinished(5000);
    }
    double RecordedMs() const { return double(data_.size() / 2) * 1000 / RecordRate; }
    // The test clock's reading at the first sample.
    double StartMs() const { return start_; }
    const QByteArray& data() const { return data_; }
    QString errors() { return QString::fromLocal8Bit(parec_.readAllStandardError()); }

private:
    void Read() {
        const double now = double(clock_.nsecsElapsed()) / 1e6;
        data_ += parec_.readAllStandardOutput();
        start_ = std::min(start_, now - RecordedMs());
    }
    const QElapsedTimer& clock_;
    QProcess parec_;
    QByteArray data_;
    double start_ = std::numeric_limits<double>::max();
};

struct Asked {
    QString name;
    double at;  // ms on the test clock
};

void Wait(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_listening SOUNDS_FOLDER\n");
        return 2;
    }
    const QDir sounds(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("Звуки"));
    std::vector<Reference> refs;
    for (const QString& name : sounds.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        QFile::copy(sounds.filePath(name), folder.path() + QStringLiteral("/Звуки/") + name);
        Reference ref;
        if (LoadReference(sounds.filePath(name), ref)) refs.push_back(ref);
    }

    QElapsedTimer clock;
    clock.start();
    Recorder recorder(clock);
    if (!recorder.Start()) {
        std::fprintf(stderr, "parec did not start\n");
        return 1;
    }
    // Half a second of recording first: the start estimate settles.
    Wait([&] { return recorder.RecordedMs() > 500; }, 5000);
    if (recorder.RecordedMs() <= 500) {
        std::fprintf(stderr, "parec records nothing: %s\n", qPrintable(recorder.errors()));
        return 1;
    }

    MainWindow w;
    w.host().setProgramFolder(folder.path());
    w.show();
    std::vector<Asked> asked;
    QObject::connect(&w.host().soundPlayer(), &SoundPlayer::Asked, &w, [&](const QString& path) {
        asked.push_back({QFileInfo(path).fileName(), double(clock.nsecsElapsed()) / 1e6});
        if (int(asked.size()) == SoundsInProgram)
            QTimer::singleShot(1200, &w, [&] { StopRun(w.machine()); });
    });
    w.host().SetEditorText(QString::fromUtf8(Program));
    w.RequestRun();
    Wait([&] { return int(asked.size()) == SoundsInProgram && !w.machine().run.running; }, 30000);
    const double end = double(clock.nsecsElapsed()) / 1e6;
    Wait([&] { return recorder.StartMs() + recorder.RecordedMs() > end + 300; }, 3000);
    recorder.Stop();
    if (int(asked.size()) != SoundsInProgram) {
        std::fprintf(stderr, "the program asked for %d sounds of %d\n", int(asked.size()),
                     SoundsInProgram);
        return 1;
    }

    // LISTENING_RECORDING=FILE keeps what was heard (raw s16le, mono, 44100 Hz).
    if (const QString keep = qEnvironmentVariable("LISTENING_RECORDING"); !keep.isEmpty()) {
        QFile out(keep);
        if (out.open(QIODevice::WriteOnly)) out.write(recorder.data());
    }
    const Heard heard(Samples(recorder.data(), 1));
    std::printf("sound         command    heard   delay  match\n");
    int faults = 0;
    for (size_t i = 0; i < asked.size(); ++i) {
        const auto ref = std::find_if(refs.begin(), refs.end(),
                                      [&](const Reference& r) { return r.name == asked[i].name; });
        if (ref == refs.end()) {
            std::printf("%s  no reference\n", qPrintable(asked[i].name.leftJustified(12)));
            ++faults;
            continue;
        }
        // Where the recording follows the file best, up to the next command.
        const double commandMs = asked[i].at - recorder.StartMs();
        const double nextMs =
            i + 1 < asked.size() ? asked[i + 1].at - recorder.StartMs() : heard.endMs();
        double bestMatch = -1, bestMs = 0;
        for (double ms = commandMs + EarlyMs; ms <= commandMs + SearchMs; ms += 1) {
            const double match = Match(heard, ms, ref->env, nextMs);
            if (match > bestMatch) bestMatch = match, bestMs = ms;
        }
        const double delay = bestMs - commandMs;
        const bool ok = bestMatch >= MinMatch && delay >= EarlyMs && delay <= LateMs;
        std::printf("%s %7.0f  %7.0f  %+6.0f  %.2f%s\n",
                    qPrintable(asked[i].name.leftJustified(12)), commandMs, bestMs, delay,
                    bestMatch, ok ? "" : (bestMatch < MinMatch ? "  NOT HEARD" : "  LATE"));
        faults += !ok;
    }
    std::printf("(ms from the start of the recording; delay limit %.0f ms)\n", LateMs);
    return faults ? 1 : 0;
}
