#include "engine/back_buffer.h"

#include <QRect>
#include <algorithm>
#include <cmath>

namespace ziglet {

namespace {

// The pixels from (left, top) to (right, bottom), widened by `pad` on every
// side and cut to the back buffer. Coordinates far outside are clamped before
// they become integers.
void Announce(Machine& m, double left, double top, double right, double bottom, double pad) {
    const double w = m.backBuffer.width(), h = m.backBuffer.height();
    const auto column = [&](double x) { return int(std::floor(std::clamp(x, -1.0, w + 1))); };
    const auto row = [&](double y) { return int(std::floor(std::clamp(y, -1.0, h + 1))); };
    const QRect area = QRect(QPoint(column(left - pad), row(top - pad)),
                             QPoint(column(right + pad), row(bottom + pad))) &
                       m.backBuffer.rect();
    if (!area.isEmpty()) m.screen.BackBufferChanging(area);
}

}  // namespace

void AnnounceLine(Machine& m, QPointF from, QPointF to, int width) {
    if (!std::isfinite(from.x()) || !std::isfinite(from.y()) || !std::isfinite(to.x()) ||
        !std::isfinite(to.y()))
        return;  // such a line is not drawn
    // Wide lines have round caps; a pixel more for the rasteriser's rounding.
    Announce(m, std::min(from.x(), to.x()), std::min(from.y(), to.y()), std::max(from.x(), to.x()),
             std::max(from.y(), to.y()), std::max(double(width), 1.0) + 2.0);
}

void AnnouncePixels(Machine& m, std::span<const int> offsets) {
    if (!offsets.empty()) m.screen.BackBufferPixelsChanging(offsets, m.backBuffer.width());
}

void AnnounceDot(Machine& m, long long x, long long y, int width) {
    Announce(m, double(x), double(y), double(x), double(y), std::max(double(width), 1.0) + 1.0);
}

void AnnounceWholeBackBuffer(Machine& m) {
    if (!m.backBuffer.isNull()) m.screen.BackBufferChanging(m.backBuffer.rect());
}

}  // namespace ziglet
