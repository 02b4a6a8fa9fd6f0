// What a composed frame is made of, cheaply compared: two frames with equal
// signatures have the same pixels, so a host that shows frames need not
// compose or repaint a frame that nothing has changed (a finished program
// waiting in the frame loop). Images are compared by their cache keys, which
// change with every write to their pixels.
#pragma once

#include <QString>
#include <vector>

#include "core/stage.h"

namespace ziglet {

class FrameSignature {
public:
    static FrameSignature Of(const Stage& stage);
    bool operator==(const FrameSignature& other) const = default;

private:
    struct Sprite {
        QString file, x, y, width, height, visible;
        qint64 image = 0;
        bool operator==(const Sprite& other) const = default;
    };
    qint64 backBuffer_ = 0;
    qint64 turtleSheet_ = 0;
    double heading_ = 0;
    std::vector<Sprite> sprites_;  // the turtle's row first
};

}  // namespace ziglet
