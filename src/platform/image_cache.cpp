#include "platform/image_cache.h"

namespace ziglet {

ImageLoad ImageCache::Load(const QString& path, QImage& image) {
    image = QImage();
    RegularFile file(path);
    if (file.status() != FileRead::Ok) return ImageLoad::Unusable;
    const auto known = entries_.find(file.version());
    if (known != entries_.end()) {
        image = known->second.image;
        return known->second.result;
    }
    // Refusals are kept too: the budget only shrinks during a run, and a
    // broken file read again every frame would cost as much as a good one.
    Entry entry;
    QByteArray bytes;
    if (file.ReadAll(ImageFileLimit, bytes) == FileRead::Ok)
        entry.result = DecodeImage(bytes, budget_ - held_, entry.image);
    held_ += entry.image.sizeInBytes();
    entries_.emplace(file.version(), entry);
    image = entry.image;
    return entry.result;
}

void ImageCache::Clear() {
    entries_.clear();
    held_ = 0;
}

}  // namespace ziglet
