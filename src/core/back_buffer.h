// The back buffer: everything that persists on the game screen (trails, dots,
// text, backgrounds). Every way to write it first tells a screen that keeps
// replaced pixels which part may change (Screen::BackBufferChanging), so that
// a host that skipped a frame's composition can still compose that frame as
// it was; other screens are told nothing. The part changed since the screen
// was last composed is always kept, so a frame copies only that. Readers get
// the image as it is, read-only.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <span>
#include <utility>

#include "core/screen.h"

namespace ziglet {

class BackBuffer {
public:
    // Black, unannounced: no frame has shown it yet.
    BackBuffer(Screen& screen, QSize size);

    const QImage& image() const { return image_; }
    operator const QImage&() const { return image_; }

    // The image to draw on, for a line from `from` to `to` in pen width `width`.
    QImage& ForLine(QPointF from, QPointF to, int width);
    // For these pixels, offsets y * width + x, of a thin line.
    QImage& ForPixels(std::span<const int> offsets);
    // For a dot of diameter `width` on pixel (x, y).
    QImage& ForDot(long long x, long long y, int width);
    // For anything larger: text, a picture.
    QImage& ForWhole();
    // A clearing, as QImage::fill has it.
    void Fill(uint pixel);
    void Fill(Qt::GlobalColor colour);
    // A new picture for the whole of it.
    void Replace(const QImage& picture);
    // Does the screen want changes announced, a thin line's pixels one by one?
    bool PixelsWatched() const { return screen_.KeepsReplacedPixels(); }
    // The box of everything written since the last call, and forgotten.
    QRect TakeChangedArea() { return std::exchange(changed_, QRect()); }

private:
    void Announce(double left, double top, double right, double bottom, double pad);
    void AnnounceWhole();

    Screen& screen_;
    QImage image_;
    QRect changed_;
};

}  // namespace ziglet
