// Listens to the workbench. The real window runs a program of different,
// repeated and interrupting sounds, its thread blocked during one of them,
// while parec records what the sound server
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
#include <QThread>
#include <QTimer>
#include <QWaveDecoder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

#include "core/stop.h"
#include "sound/loudness.h"
#include "ui/main_window.h"
#include "ui/sound_player.h"
#include "ui/workbench_host.h"

using namespace ziglet;
using namespace ziglet::listening;

namespace {

constexpr double EarlyMs = -30;   // a sound heard before its command: the clocks disagree
constexpr double LateMs = 150;    // the longest delay from command to sound
constexpr double SearchMs = 600;  // how far past its command a sound is looked for
constexpr double MinMatch = 0.8;  // how closely the loudness must follow the file's

// Different files, one repeated quickly, and sounds that cut others short.
const char* const ProgramText =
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
        // The window's thread busy for longer than the second sound, as when
        // a large picture is decoded: the sound plays on regardless.
        if (asked.size() == 2) QTimer::singleShot(30, &w, [] { QThread::msleep(600); });
        if (int(asked.size()) == SoundsInProgram)
            QTimer::singleShot(1200, &w, [&] { StopRun(w.machine()); });
    });
    w.host().SetEditorText(QString::fromUtf8(ProgramText));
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
