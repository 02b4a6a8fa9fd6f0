#include "platform/sound_cache.h"

namespace ziglet {

WaveSound SoundCache::Load(const QString& path) {
    RegularFile file(path);
    if (file.status() != FileRead::Ok) return WaveSound();
    const auto known = entries_.find(file.version());
    if (known != entries_.end()) return known->second;
    WaveSound sound;
    QByteArray bytes;
    if (file.ReadAll(SoundFileLimit, bytes) == FileRead::Ok) DecodeWave(bytes, sound);
    // Files that cannot be played are kept too, at no cost: they beep at once.
    if (held_ + sound.samples.size() <= budget_) {
        held_ += sound.samples.size();
        entries_.emplace(file.version(), sound);
    }
    return sound;
}

void SoundCache::Clear() {
    entries_.clear();
    held_ = 0;
}

}  // namespace ziglet
