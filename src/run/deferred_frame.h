// A frame whose composition was skipped because nobody looked at it, kept so
// that it can still be composed exactly as it would have been: the sprites'
// state at that moment, and what the back buffer held in each part changed
// since. A host that shows no frames skips them all and composes the last one
// only when it is wanted (ziglet-run's --png).
#pragma once

#include <QImage>
#include <QRect>
#include <span>
#include <vector>

#include "core/machine.h"

namespace ziglet {

class DeferredFrame {
public:
    // The frame being composed now is skipped (from Host::FrameWanted); it
    // replaces the one kept before.
    void Skip(const Machine& m);
    // From Host::BackBufferChanging: keeps the area's pixels as the kept
    // frame saw them. Past a screenful kept, the frame is composed at once.
    void BackBufferChanging(Machine& m, const QRect& area);
    // From Host::BackBufferPixelsChanging: keeps just those pixels.
    void BackBufferPixelsChanging(Machine& m, std::span<const int> offsets);
    // Composes the kept frame into m.stage.game, as ComposeFrame would have done,
    // and forgets it. Nothing when no frame is kept.
    void Compose(Machine& m);
    bool kept() const { return kept_; }

private:
    // An area and its pixels, or (with a null area) the pixels
    // [firstPixel, endPixel) of pixels_.
    struct Saved {
        QRect area;
        QImage pixels;
        size_t firstPixel = 0, endPixel = 0;
    };
    struct Pixel {
        int offset;
        QRgb value;
    };
    void Keep(Machine& m, Saved saved, qsizetype bytes);
    // Puts the kept frame's sprites into the machine, or back.
    void SwapFrameState(Machine& m);
    bool kept_ = false;
    PictureTable pictures_;
    std::vector<QImage> sprites_;
    double heading_ = 0;
    std::vector<Saved> saved_;   // oldest first
    std::vector<Pixel> pixels_;  // room that only grows; the first pixelCount_ are kept
    size_t pixelCount_ = 0;
    QImage whole_;  // the whole back buffer before it was replaced or cleared
    qsizetype savedBytes_ = 0;
};

}  // namespace ziglet
