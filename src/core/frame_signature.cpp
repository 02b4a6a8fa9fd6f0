#include "core/frame_signature.h"

namespace ziglet {

FrameSignature FrameSignature::Of(const Machine& m) {
    FrameSignature s;
    s.backBuffer_ = m.stage.backBuffer.image().cacheKey();
    s.turtleSheet_ = m.stage.turtleSheet.cacheKey();
    s.heading_ = m.stage.turtle.heading;
    s.sprites_.reserve(m.stage.pictures.size());
    for (size_t i = 0; i < m.stage.pictures.size(); ++i) {
        const PictureRow& p = m.stage.pictures[i];
        const qint64 image =
            i > 0 && i < m.stage.sprites.size() ? m.stage.sprites[i].cacheKey() : 0;
        s.sprites_.push_back({p.file, p.x, p.y, p.width, p.height, p.visible, image});
    }
    return s;
}

}  // namespace ziglet
