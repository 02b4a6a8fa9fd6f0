#include "core/back_buffer.h"

#include <QRect>
#include <algorithm>
#include <cmath>

namespace ziglet {

BackBuffer::BackBuffer(Screen& screen, QSize size)
    : screen_(screen), image_(size, QImage::Format_RGB32) {
    image_.fill(Qt::black);
}

// The pixels from (left, top) to (right, bottom), widened by `pad` on every
// side and cut to the back buffer. Coordinates far outside are clamped before
// they become integers.
void BackBuffer::Announce(double left, double top, double right, double bottom, double pad) {
    const double w = image_.width(), h = image_.height();
    const auto column = [&](double x) { return int(std::floor(std::clamp(x, -1.0, w + 1))); };
    const auto row = [&](double y) { return int(std::floor(std::clamp(y, -1.0, h + 1))); };
    const QRect area = QRect(QPoint(column(left - pad), row(top - pad)),
                             QPoint(column(right + pad), row(bottom + pad))) &
                       image_.rect();
    if (area.isEmpty()) return;
    changed_ |= area;
    if (PixelsWatched()) screen_.BackBufferChanging(area);
}

void BackBuffer::AnnounceWhole() {
    if (image_.isNull()) return;
    changed_ = image_.rect();
    if (PixelsWatched()) screen_.BackBufferChanging(image_.rect());
}

QImage& BackBuffer::ForLine(QPointF from, QPointF to, int width) {
    // A line with a coordinate that is not finite is not drawn.
    if (std::isfinite(from.x()) && std::isfinite(from.y()) && std::isfinite(to.x()) &&
        std::isfinite(to.y())) {
        // Wide lines have round caps; a pixel more for the rasteriser's rounding.
        Announce(std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(from.x(), to.x()),
                 std::max(from.y(), to.y()), std::max(double(width), 1.0) + 2.0);
    }
    return image_;
}

QImage& BackBuffer::ForPixels(std::span<const int> offsets) {
    if (offsets.empty()) return image_;
    const int width = std::max(image_.width(), 1);
    int left = width, right = -1;
    const auto [first, last] = std::minmax_element(offsets.begin(), offsets.end());
    for (const int offset : offsets) {
        left = std::min(left, offset % width);
        right = std::max(right, offset % width);
    }
    changed_ |= QRect(QPoint(left, *first / width), QPoint(right, *last / width));
    if (PixelsWatched()) screen_.BackBufferPixelsChanging(offsets, image_.width());
    return image_;
}

QImage& BackBuffer::ForDot(long long x, long long y, int width) {
    Announce(double(x), double(y), double(x), double(y), std::max(double(width), 1.0) + 1.0);
    return image_;
}

QImage& BackBuffer::ForWhole() {
    AnnounceWhole();
    return image_;
}

void BackBuffer::Fill(uint pixel) {
    AnnounceWhole();
    image_.fill(pixel);
}

void BackBuffer::Fill(Qt::GlobalColor colour) {
    AnnounceWhole();
    image_.fill(colour);
}

void BackBuffer::Replace(const QImage& picture) {
    AnnounceWhole();
    image_ = picture;
    changed_ = image_.rect();
}

}  // namespace ziglet
