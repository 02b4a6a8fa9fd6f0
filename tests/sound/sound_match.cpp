// Reads a recording of a run and tells whether each of its sounds was heard
// whole: from its start until its file ends or the next sound replaces it.
//   sound_match RECORDING SOUNDS_FOLDER ENTRY...
// RECORDING is raw s16le mono at 44100 Hz. Each ENTRY is NAME:AFTER[:stopped]:
// the file NAME expected AFTER ms after the previous sound began ("?" when
// the moment is not known, as for a key pressed from outside); "stopped" marks
// the run's last sound, cut by Esc: heard from its start, silent before its end.
// Exit 0 when every sound is as expected, 1 when one is not, 2 on bad use.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "sound/loudness.h"

using namespace ziglet::listening;

namespace {

constexpr double EarlyMs = 30;      // a sound heard before its expected moment
constexpr double DriftMs = 250;     // the run's lines and frames between two sounds
constexpr double LengthMs = 30;     // how far the heard length may be from the expected
constexpr double MinMatch = 0.8;    // how closely the loudness must follow the file's
constexpr double QuietShare = 0.1;  // below this share of its loudest, a sound is over

struct Entry {
    Reference ref;
    double after = -1;  // -1: anywhere after the previous sound
    bool stopped = false;
    double startMs = 0;
};

// The last moment before `untilMs` at which `loudness` from `fromMs` is
// louder than `quiet`, as a length from `fromMs`.
template <class Loudness>
double SoundingMs(const Loudness& loudness, double fromMs, double untilMs, double quiet) {
    double last = 0;
    for (double ms = fromMs; ms + WindowMs <= untilMs; ms += WindowMs)
        if (loudness(ms) > quiet) last = ms + WindowMs - fromMs;
    return last;
}

// How well the recording from `ms` follows the file's first tenth of a
// second, `quietMs` of silence before it included: where a sound begins,
// whether or not it is heard to its end.
double OnsetMatch(const Heard& heard, double ms, const std::vector<double>& env, double quietMs) {
    std::vector<double> onset(size_t(quietMs / WindowMs), 0.0);
    onset.insert(onset.end(), env.begin(), env.begin() + std::min<size_t>(env.size(), 20));
    const double from = ms - quietMs;
    return Match(heard, from, onset, from + double(onset.size()) * WindowMs);
}

double Loudest(const std::vector<double>& env) {
    return env.empty() ? 0 : *std::max_element(env.begin(), env.end());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: sound_match RECORDING SOUNDS_FOLDER NAME:AFTER[:stopped]...\n");
        return 2;
    }
    QFile recording(QString::fromLocal8Bit(argv[1]));
    if (!recording.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "sound_match: cannot read %s\n", argv[1]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    std::vector<Entry> entries;
    for (int i = 3; i < argc; ++i) {
        const QStringList parts = QString::fromLocal8Bit(argv[i]).split(u':');
        Entry e;
        if (parts.size() < 2 || !LoadReference(folder.filePath(parts[0]), e.ref)) {
            std::fprintf(stderr, "sound_match: bad entry or file: %s\n", argv[i]);
            return 2;
        }
        if (parts[1] != u"?") e.after = parts[1].toDouble();
        e.stopped = parts.size() > 2 && parts[2] == u"stopped";
        entries.push_back(e);
    }

    const Heard heard(Samples(recording.readAll(), 1));
    const double end = heard.endMs();
    // Each sound where the recording follows its file best: the first by its
    // beginning after silence, anywhere; one expected at a moment by its
    // beginning near it (a steady sound matches its own beginning later on as
    // well, so the earliest place nearly as good as the best); one of an
    // unknown moment, heard whole, anywhere after the last.
    double previous = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        const bool first = i == 0, expected = !first && e.after >= 0;
        double from = first ? 0 : previous + 50, to = end;
        if (expected) from = previous + e.after - EarlyMs, to = previous + e.after + DriftMs;
        from = std::max(from, 0.0), to = std::min(to, end);
        std::vector<double> matches;
        for (double ms = from; ms <= to; ms += 1)
            matches.push_back(first || expected ? OnsetMatch(heard, ms, e.ref.env, first ? 20 : 0)
                                                : Match(heard, ms, e.ref.env, end));
        if (matches.empty()) continue;
        const double best = *std::max_element(matches.begin(), matches.end());
        const auto at = std::find_if(matches.begin(), matches.end(), [&](double m) {
            return m >= (first || expected ? best - 0.05 : best);
        });
        e.startMs = previous = from + double(at - matches.begin());
    }

    std::printf("sound          start  heard  expected  match\n");
    int faults = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const double next = i + 1 < entries.size() ? entries[i + 1].startMs : end;
        const double quiet = QuietShare * Loudest(e.ref.env);
        const std::vector<double>& env = e.ref.env;
        const double fileMs = SoundingMs([&](double ms) { return env[size_t(ms / WindowMs)]; }, 0,
                                         double(env.size()) * WindowMs, quiet);
        const double heardMs =
            SoundingMs([&](double ms) { return heard.LoudnessAt(ms); }, e.startMs, next, quiet);
        double expected = std::min(fileMs, next - e.startMs);
        double match = Match(heard, e.startMs, e.ref.env, next);
        bool ok;
        if (e.stopped) {
            // Heard from its start, then silenced well before its end.
            match = Match(heard, e.startMs, e.ref.env, e.startMs + heardMs);
            ok = match >= MinMatch && heardMs < fileMs - 100;
            expected = -1;
        } else {
            ok = match >= MinMatch && std::abs(heardMs - expected) <= LengthMs;
        }
        std::printf("%s %6.0f %6.0f  %8s  %5.2f%s\n", qPrintable(e.ref.name.leftJustified(12)),
                    e.startMs, heardMs,
                    expected < 0 ? "cut" : qPrintable(QString::number(expected, 'f', 0)), match,
                    ok ? "" : "  WRONG");
        faults += !ok;
    }
    std::printf("(ms from the start of the recording)\n");
    return faults ? 1 : 0;
}
