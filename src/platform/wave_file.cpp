/*
 * Parses a RIFF wave file's chunks into a WaveSound. ReadFormat checks the fmt chunk for a
 * supported tag, bit depth, channel count and rate. The first data chunk after it becomes the
 * samples, cut to whole frames. ReadWaveFile reads the file through the regular-file reader first.
 */
#include "platform/wave_file.h"

#include <QtEndian>

#include "platform/regular_file.h"

namespace ziglet {

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

quint16 Read16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 Read32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

bool ReadFormat(const char* p, qsizetype size, WaveSound& sound) {
    if (size < 16) return false;
    quint16 tag = Read16(p);
    // The extensible header names the real format in its sub-format's first two bytes.
    if (tag == FormatExtensible && size >= 26) tag = Read16(p + 24);
    // Bytes 8 to 13 (byte rate and block align) are not read; the frame size comes from channels
    // and bits.
    sound.channels = Read16(p + 2);
    sound.sampleRate = int(Read32(p + 4));
    sound.bitsPerSample = Read16(p + 14);
    sound.floating = tag == FormatFloat;
    const bool bitsKnown =
        tag == FormatFloat ? sound.bitsPerSample == 32
        : tag == FormatPcm
            ? sound.bitsPerSample == 8 || sound.bitsPerSample == 16 || sound.bitsPerSample == 32
            : false;
    return bitsKnown && sound.channels >= 1 && sound.channels <= 8 && sound.sampleRate >= 1000 &&
           sound.sampleRate <= 384000;
}

}  // namespace

bool DecodeWave(const QByteArray& bytes, WaveSound& sound) {
    sound = WaveSound();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return false;
    bool formatRead = false;
    // Chunks: a four-letter name, a 32-bit size, the data, a pad byte to an even size.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const char* chunk = bytes.constData() + at;
        const qsizetype available = bytes.size() - at - 8;
        // A size past the end is cut to what is there, so a truncated data chunk still gives its
        // whole frames.
        const qsizetype size = std::min<qsizetype>(Read32(chunk + 4), available);
        if (std::equal(chunk, chunk + 4, "fmt ")) {
            formatRead = ReadFormat(chunk + 8, size, sound);
            if (!formatRead) return false;
        } else if (std::equal(chunk, chunk + 4, "data")) {
            if (!formatRead) return false;
            const qsizetype frame = qsizetype(sound.channels) * sound.bitsPerSample / 8;
            // Two channels of 16 bits make 4-byte frames, so a 10-byte chunk keeps 8 bytes.
            sound.samples = bytes.mid(at + 8, size - size % frame);
            return sound.playable();
        }
        // An odd size skips its pad byte: a 7-byte chunk moves on by 16.
        at += 8 + size + (size & 1);
    }
    return false;
}

bool ReadWaveFile(const QString& path, WaveSound& sound) {
    // Cleared first, so a failed read leaves no sound from before.
    sound = WaveSound();
    QByteArray bytes;
    return ReadRegularFile(path, SoundFileLimit, bytes) == FileRead::Ok && DecodeWave(bytes, sound);
}

}  // namespace ziglet
