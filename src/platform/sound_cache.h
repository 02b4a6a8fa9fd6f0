// The sound files read during one run: a sound asked for again (a coin taken
// in a game, every time) is read from disk once. What is kept stays within a
// budget; past it, a sound is read again each time it is asked for.
#pragma once

#include <QString>
#include <map>

#include "platform/regular_file.h"
#include "platform/wave_file.h"

namespace ziglet {

class SoundCache {
public:
    static constexpr qint64 DefaultBudget = 4 * SoundFileLimit;

    explicit SoundCache(qint64 budget = DefaultBudget) : budget_(budget) {}

    // The sound of the wave file at `path` as it is now; not playable when the
    // file is missing, not a regular file, too large or not a wave we play.
    WaveSound Load(const QString& path);
    void Clear();
    qint64 bytesHeld() const { return held_; }

private:
    std::map<FileVersion, WaveSound> entries_;
    qint64 budget_;
    qint64 held_ = 0;
};

}  // namespace ziglet
