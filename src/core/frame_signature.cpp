/*
 * Gathers a stage's image cache keys, the turtle heading and every picture row into one value,
 * which compares equal only when all of these match.
 */
#include "core/frame_signature.h"

namespace ziglet {

FrameSignature FrameSignature::Of(const Stage& stage) {
    FrameSignature s;
    s.backBuffer_ = stage.backBuffer.image().cacheKey();
    s.turtleSheet_ = stage.turtleSheet.cacheKey();
    s.heading_ = stage.turtle.heading;
    s.sprites_.reserve(stage.pictures.size());
    for (size_t i = 0; i < stage.pictures.size(); ++i) {
        const PictureRow& p = stage.pictures[i];
        // Row 0 and rows past the sprite list carry key 0.
        const qint64 image = i > 0 && i < stage.sprites.size() ? stage.sprites[i].cacheKey() : 0;
        s.sprites_.push_back({p.file, p.x, p.y, p.width, p.height, p.visible, image});
    }
    return s;
}

}  // namespace ziglet
