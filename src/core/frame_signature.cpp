#include "core/frame_signature.h"

namespace ziglet {

FrameSignature FrameSignature::Of(const Machine& m) {
    FrameSignature s;
    s.backBuffer_ = m.backBuffer.image().cacheKey();
    s.turtleSheet_ = m.turtleSheet.cacheKey();
    s.heading_ = m.turtle.heading;
    s.sprites_.reserve(m.pictures.size());
    for (size_t i = 0; i < m.pictures.size(); ++i) {
        const PictureRow& p = m.pictures[i];
        const qint64 image = i > 0 && i < m.sprites.size() ? m.sprites[i].cacheKey() : 0;
        s.sprites_.push_back({p.file, p.x, p.y, p.width, p.height, p.visible, image});
    }
    return s;
}

}  // namespace ziglet
