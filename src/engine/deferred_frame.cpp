#include "engine/deferred_frame.h"

#include <QPainter>
#include <utility>

#include "engine/compose.h"
#include "engine/failure.h"

namespace ziglet {

void DeferredFrame::Skip(const Machine& m) {
    kept_ = true;
    // Assignments reuse the vectors' storage; the images are shared, not copied.
    pictures_ = m.pictures;
    sprites_ = m.sprites;
    heading_ = m.turtle.heading;
    saved_.clear();
    whole_ = QImage();
    savedBytes_ = 0;
}

void DeferredFrame::BackBufferChanging(Machine& m, const QRect& area) {
    // After the whole picture, every pixel of the kept frame is known.
    if (!kept_ || !whole_.isNull()) return;
    const QImage& back = m.backBuffer;
    if (area == back.rect()) {
        whole_ = back;  // shared: the change that follows detaches the engine's copy
        return;
    }
    for (const Saved& s : saved_)
        if (s.area.contains(area)) return;  // those pixels are kept already
    saved_.push_back({area, back.copy(area)});
    savedBytes_ += saved_.back().pixels.sizeInBytes();
    // A long stretch of drawing between frames: composing now costs less
    // than keeping more.
    if (savedBytes_ > back.sizeInBytes()) Compose(m);
}

void DeferredFrame::Compose(Machine& m) {
    if (!kept_) return;
    kept_ = false;
    // The back buffer as the frame saw it: the newest changes undone first.
    QImage back = whole_.isNull() ? m.backBuffer : whole_;
    if (!saved_.empty()) {
        QPainter painter(&back);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (auto s = saved_.rbegin(); s != saved_.rend(); ++s)
            painter.drawImage(s->area.topLeft(), s->pixels);
    }
    saved_.clear();
    whole_ = QImage();
    savedBytes_ = 0;
    // Compose with the frame's state in the machine, then put the present back.
    std::swap(m.backBuffer, back);
    std::swap(m.pictures, pictures_);
    std::swap(m.sprites, sprites_);
    std::swap(m.turtle.heading, heading_);
    try {
        CopyBackBuffer(m);
        DrawSprites(m);
    } catch (const PlatformFailure&) {
        // As in ComposeFrame: the frame's composition ends where it failed.
    }
    std::swap(m.backBuffer, back);
    std::swap(m.pictures, pictures_);
    std::swap(m.sprites, sprites_);
    std::swap(m.turtle.heading, heading_);
}

}  // namespace ziglet
