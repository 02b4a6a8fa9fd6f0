// Which sound files a run plays: wave files of the formats an audio output
// takes, read once a run and again when they change; anything else beeps.
#include "platform/wave_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/sound_cache.h"
#include "support/test_files.h"

using namespace ziglet;

namespace {

// Reads a sound shipped with the program; an empty result on failure would make the shipped case
// fail as unplayable.
QByteArray Shipped(const char* name) {
    QFile f(QStringLiteral(ZIGLET_ASSETS "/content/Звуки/") + QString::fromUtf8(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the low 16 bits of v in little-endian order, as RIFF fields are stored.
QByteArray Le16(int v) {
    QByteArray b(2, 0);
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

QByteArray Le32(quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian<quint32>(v, b.data());
    return b;
}

// A chunk is its four-letter name, its body size, then the body, padded with one zero byte to an
// even length; "odd" becomes 4 + 4 + 3 + 1 = 12 bytes, and its size field still says 3.
QByteArray Chunk(const char* name, const QByteArray& body) {
    QByteArray c = QByteArray(name) + Le32(quint32(body.size())) + body;
    if (body.size() & 1) c += '\0';
    return c;
}

// A wave file of the given format tag, channels, rate and bits, with chunks
// in the order given after the format.
QByteArray Wave(int tag, int channels, int rate, int bits, const QByteArray& chunks) {
    // Bytes per frame: 2 channels of 16 bits give 2 × 16 / 8 = 4.
    const int frame = channels * bits / 8;
    // The fmt body in RIFF order: tag, channels, rate, bytes per second (rate times frame), frame
    // size and bits per sample.
    const QByteArray fmt = Le16(tag) + Le16(channels) + Le32(quint32(rate)) +
                           Le32(quint32(rate * frame)) + Le16(frame) + Le16(bits);
    const QByteArray body = QByteArray("WAVE") + Chunk("fmt ", fmt) + chunks;
    // The RIFF size counts everything after itself: "WAVE", the fmt chunk and the chunks given.
    return QByteArray("RIFF") + Le32(quint32(body.size())) + body;
}

}  // namespace

TEST(Wave, TheFormatsAnOutputTakesArePlayedAndNothingElse) {
    const QByteArray four(4, 'x');
    // With a 4-byte frame, 6 data bytes hold one whole frame, so 4 are kept. A data size of 1000
    // over 4 bytes present keeps the 4. One byte of 16-bit mono is no whole frame, so it is not
    // playable.
    const struct {
        const char* what;
        QByteArray bytes;
        int samples;  // bytes of whole frames; 0: not playable
    } cases[] = {
        {"shipped", Shipped("хлоп.wav"), -1},
        {"8-bit mono", Wave(1, 1, 8000, 8, Chunk("data", four)), 4},
        {"16-bit stereo, a frame and a half",
         Wave(1, 2, 44100, 16, Chunk("data", QByteArray(6, 'x'))), 4},
        {"float", Wave(3, 1, 22050, 32, Chunk("data", four)), 4},
        {"a list chunk before the data",
         Wave(1, 1, 8000, 8, Chunk("LIST", "odd") + Chunk("data", four)), 4},
        {"data longer than the file says",
         Wave(1, 1, 8000, 8, QByteArray("data") + Le32(1000) + four), 4},
        {"24 bits", Wave(1, 1, 8000, 24, Chunk("data", QByteArray(6, 'x'))), 0},
        {"compressed", Wave(2, 1, 8000, 4, Chunk("data", four)), 0},
        {"no channels", Wave(1, 0, 8000, 8, Chunk("data", four)), 0},
        {"a rate of one", Wave(1, 1, 1, 8, Chunk("data", four)), 0},
        {"no samples", Wave(1, 1, 8000, 16, Chunk("data", QByteArray(1, 'x'))), 0},
        {"no data", Wave(1, 1, 8000, 8, QByteArray()), 0},
        {"data before the format", QByteArray("RIFF") + Le32(16) + "WAVE" + Chunk("data", four), 0},
        {"header cut", Shipped("хлоп.wav").left(20), 0},
        {"text", "not a sound at all, only words", 0},
        {"empty", QByteArray(), 0},
    };
    for (const auto& c : cases) {
        WaveSound sound;
        // DecodeWave's result and the sound's own playable() must agree for every input, the
        // rejected ones included.
        const bool playable = DecodeWave(c.bytes, sound);
        EXPECT_EQ(playable, c.samples != 0) << c.what;
        EXPECT_EQ(sound.playable(), playable) << c.what;
        // The shipped sound's expected count of -1 means playable with its size unchecked; only
        // positive counts are compared.
        if (c.samples > 0) {
            EXPECT_EQ(sound.samples.size(), c.samples) << c.what;
        }
    }
}

TEST(Wave, TheRunReadsAFileOnceAndAgainWhenItChanges) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.wav"));
    const QByteArray wave = Shipped("хлоп.wav");
    SoundCache cache;
    ASSERT_TRUE(WriteFile(path, "not a sound"));
    // A file that is not a wave loads as unplayable rather than failing.
    EXPECT_FALSE(cache.Load(path).playable());
    ASSERT_TRUE(WriteFile(path, wave));
    // The same path, rewritten with a wave, must be read again and become playable.
    const WaveSound first = cache.Load(path);
    ASSERT_TRUE(first.playable());
    // Asked for again, the samples are the ones already read, not a copy.
    EXPECT_TRUE(cache.Load(path).samples.isSharedWith(first.samples));
    // Rewritten with different contents, the file must be read anew, not served from what was
    // cached.
    ASSERT_TRUE(WriteFile(path, "not a sound, and longer than before"));
    EXPECT_FALSE(cache.Load(path).playable());
    // A missing file and a folder both load as unplayable.
    EXPECT_FALSE(cache.Load(dir.filePath(QStringLiteral("missing.wav"))).playable());
    EXPECT_FALSE(cache.Load(dir.path()).playable());  // a folder
}

TEST(Wave, PastItsBudgetTheRunKeepsNoMoreSounds) {
    QTemporaryDir dir;
    const QByteArray wave = Shipped("хлоп.wav");
    WaveSound probe;
    ASSERT_TRUE(DecodeWave(wave, probe));
    // The budget is exactly one sound's sample bytes, so a second sound of the same size cannot
    // also be kept.
    SoundCache cache(probe.samples.size());  // room for one
    const QString a = dir.filePath(QStringLiteral("a.wav")),
                  b = dir.filePath(QStringLiteral("b.wav"));
    ASSERT_TRUE(WriteFile(a, wave));
    ASSERT_TRUE(WriteFile(b, wave));
    EXPECT_TRUE(cache.Load(a).playable());
    // A sound over the budget is still decoded and returned, only not held.
    EXPECT_TRUE(cache.Load(b).playable());  // still played, only not kept
    // Only the first sound's bytes are held.
    EXPECT_EQ(cache.bytesHeld(), probe.samples.size());
    // a was kept, so two loads share one sample buffer; b was not kept, so each load decodes a
    // fresh copy.
    EXPECT_TRUE(cache.Load(a).samples.isSharedWith(cache.Load(a).samples));
    EXPECT_FALSE(cache.Load(b).samples.isSharedWith(cache.Load(b).samples));
}
