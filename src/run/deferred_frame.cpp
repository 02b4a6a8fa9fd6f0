#include "run/deferred_frame.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/failure.h"
#include "drawing/compose.h"

namespace ziglet {

namespace {

// Makes `kept` hold what `now` holds; an image already shared is left alone.
void KeepImages(std::vector<QImage>& kept, const std::vector<QImage>& now) {
    if (kept.size() != now.size()) {
        kept = now;
        return;
    }
    for (size_t i = 0; i < now.size(); ++i)
        if (kept[i].cacheKey() != now[i].cacheKey()) kept[i] = now[i];
}

}  // namespace

void DeferredFrame::Skip(const Machine& m) {
    kept_ = true;
    // The images are shared, not copied.
    pictures_.KeepFrom(m.stage.pictures);
    KeepImages(sprites_, m.stage.sprites);
    heading_ = m.stage.turtle.heading;
    saved_.clear();
    pixelCount_ = 0;
    if (!whole_.isNull()) whole_ = QImage();
    savedBytes_ = 0;
}

void DeferredFrame::BackBufferChanging(Machine& m, const QRect& area) {
    // After the whole picture, every pixel of the kept frame is known.
    if (!kept_ || !whole_.isNull()) return;
    const QImage& back = m.stage.backBuffer.image();
    if (area == back.rect()) {
        whole_ = back;  // shared: the change that follows detaches the engine's copy
        return;
    }
    for (const Saved& s : saved_)
        if (s.area.contains(area)) return;  // those pixels are kept already
    QImage pixels = back.copy(area);
    const qsizetype bytes = pixels.sizeInBytes();
    Keep(m, {area, std::move(pixels)}, bytes);
}

void DeferredFrame::BackBufferPixelsChanging(Machine& m, std::span<const int> offsets) {
    if (!kept_ || !whole_.isNull()) return;
    const QRgb* bits = reinterpret_cast<const QRgb*>(m.stage.backBuffer.image().constBits());
    Saved saved;
    saved.firstPixel = pixelCount_;
    saved.endPixel = pixelCount_ + offsets.size();
    if (saved.endPixel > pixels_.size())
        pixels_.resize(std::max(saved.endPixel, 2 * pixels_.size()));
    Pixel* out = pixels_.data() + pixelCount_;
    for (int offset : offsets) *out++ = {offset, bits[offset]};
    pixelCount_ = saved.endPixel;
    Keep(m, std::move(saved), qsizetype(offsets.size() * sizeof(Pixel)));
}

void DeferredFrame::Keep(Machine& m, Saved saved, qsizetype bytes) {
    saved_.push_back(std::move(saved));
    savedBytes_ += bytes;
    // A long stretch of drawing between frames: composing now costs less
    // than keeping more.
    if (savedBytes_ > m.stage.backBuffer.image().sizeInBytes()) Compose(m);
}

void DeferredFrame::SwapFrameState(Machine& m) {
    std::swap(m.stage.pictures, pictures_);
    std::swap(m.stage.sprites, sprites_);
    std::swap(m.stage.turtle.heading, heading_);
}

void DeferredFrame::Compose(Machine& m) {
    if (!kept_) return;
    kept_ = false;
    // The back buffer as the frame saw it: the newest changes undone first.
    QImage back = whole_.isNull() ? m.stage.backBuffer.image() : whole_;
    if (!saved_.empty()) {
        if (back.depth() != 32) back = back.convertToFormat(QImage::Format_RGB32);
        QRgb* const bits = reinterpret_cast<QRgb*>(back.bits());  // our own copy from here
        const qsizetype stride = back.bytesPerLine() / 4;
        for (auto s = saved_.rbegin(); s != saved_.rend(); ++s) {
            for (size_t i = s->endPixel; i > s->firstPixel; --i)
                bits[pixels_[i - 1].offset] = pixels_[i - 1].value;
            if (s->pixels.isNull()) continue;
            const QImage pixels = s->pixels.format() == back.format()
                                      ? s->pixels
                                      : s->pixels.convertToFormat(back.format());
            for (int row = 0; row < pixels.height(); ++row)
                std::memcpy(bits + (s->area.y() + row) * stride + s->area.x(),
                            pixels.constScanLine(row), size_t(pixels.width()) * 4);
        }
    }
    saved_.clear();
    pixelCount_ = 0;
    whole_ = QImage();
    savedBytes_ = 0;
    // Compose with the frame's state in the machine, then put the present back.
    SwapFrameState(m);
    try {
        CopyBackBuffer(m.stage, back);
        DrawSprites(m.stage);
    } catch (const PlatformFailure&) {
        // As in ComposeFrame: the frame's composition ends where it failed.
    }
    SwapFrameState(m);
}

}  // namespace ziglet
