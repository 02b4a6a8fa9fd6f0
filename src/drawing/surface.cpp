#include "drawing/surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "drawing/thin_line.h"

namespace ziglet {

namespace {

// Cuts the line from a to b down to the part inside `box` (Liang-Barsky).
// False when nothing of it is inside. QPainter is never handed the huge
// coordinates a long move can produce.
bool ClipLine(QPointF& a, QPointF& b, const QRectF& box) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                         box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const QPointF start = a;
    a = start + QPointF(dx, dy) * t0;
    b = start + QPointF(dx, dy) * t1;
    return true;
}

// One axis of a block copy: moves the block's start inside both images and
// returns the length left (0 or less when nothing is left).
long long ClipSpan(long long& at, long long& from, long long length, long long targetSize,
                   long long sourceSize) {
    if (from < 0) {
        at -= from;
        length += from;
        from = 0;
    }
    if (at < 0) {
        from -= at;
        length += at;
        at = 0;
    }
    return std::min({length, sourceSize - from, targetSize - at});
}

// The part of a line inside the surface and a margin, in the painter's
// coordinates, where pixel (x, y) is the square from (x, y) to (x + 1, y + 1).
// False when nothing of it is there to draw.
bool PainterLine(QSize size, int width, QPointF& from, QPointF& to) {
    if (!std::isfinite(from.x()) || !std::isfinite(from.y()) || !std::isfinite(to.x()) ||
        !std::isfinite(to.y()))
        return false;
    const double margin = width + 2.0;
    const QRectF box(-margin, -margin, size.width() + 2 * margin, size.height() + 2 * margin);
    if (!ClipLine(from, to, box)) return false;
    const QPointF centre(0.5, 0.5);
    from += centre;
    to += centre;
    return true;
}

}  // namespace

QRgb ToQRgb(unsigned colour) {
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

unsigned FromQRgb(QRgb pixel) {
    return unsigned(qRed(pixel)) | unsigned(qGreen(pixel)) << 8 | unsigned(qBlue(pixel)) << 16;
}

void DrawLine(QImage& surface, QPointF from, QPointF to, unsigned colour, int width) {
    if (!PainterLine(surface.size(), width, from, to)) return;
    if (width <= 1 && surface.depth() == 32) {
        // The same pixels as the painter below would set, without a painter.
        DrawThinLine(surface, from.x(), from.y(), to.x(), to.y(), ToQRgb(colour));
        return;
    }
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(ToQRgb(colour)), width, Qt::SolidLine,
                        width > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin));
    painter.drawLine(from, to);
}

std::span<const int> LinePixels(QSize size, QPointF from, QPointF to, std::vector<int>& room) {
    if (!PainterLine(size, 1, from, to)) return {};
    return ThinLinePixels(size, from.x(), from.y(), to.x(), to.y(), room);
}

void SetPixels(QImage& surface, std::span<const int> offsets, unsigned colour) {
    if (offsets.empty()) return;
    // 32-bit rows are never padded: an offset is y * width + x.
    QRgb* const bits = reinterpret_cast<QRgb*>(surface.bits());
    const QRgb pixel = ToQRgb(colour);
    for (int offset : offsets) bits[offset] = pixel;
}

void DrawDot(QImage& surface, long long x, long long y, unsigned colour, int width) {
    if (width < 1) width = 1;
    // The dot's box starts where a line of the same width starts, so a dot on
    // a line's end covers it; the disc is centred in the box.
    const long long left = x - (width - 1) / 2, top = y - (width - 1) / 2;
    const double middle = (width - 1) / 2.0, radius2 = width * double(width) / 4;
    const QRgb pixel = ToQRgb(colour);
    const long long x0 = std::max(left, 0LL),
                    x1 = std::min(left + width, (long long)surface.width());
    const long long y0 = std::max(top, 0LL),
                    y1 = std::min(top + width, (long long)surface.height());
    for (long long j = y0; j < y1; ++j) {
        QRgb* row = reinterpret_cast<QRgb*>(surface.scanLine(int(j)));
        const double dy = double(j - top) - middle;
        for (long long i = x0; i < x1; ++i) {
            const double dx = double(i - left) - middle;
            if (dx * dx + dy * dy <= radius2) row[i] = pixel;
        }
    }
}

int ReadPixel(const QImage& surface, long long x, long long y) {
    if (x < 0 || y < 0 || x >= surface.width() || y >= surface.height()) return -1;
    return int(FromQRgb(surface.pixel(int(x), int(y))));
}

QRect OrBlit(QImage& target, int x, int y, const QImage& source, int sx, int sy, int w, int h) {
    long long tx = x, ty = y, fx = sx, fy = sy;
    const long long width = ClipSpan(tx, fx, w, target.width(), source.width());
    const long long height = ClipSpan(ty, fy, h, target.height(), source.height());
    if (width <= 0 || height <= 0) return QRect();
    for (long long j = 0; j < height; ++j) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(int(fy + j))) + fx;
        QRgb* to = reinterpret_cast<QRgb*>(target.scanLine(int(ty + j))) + tx;
        for (long long i = 0; i < width; ++i) to[i] |= from[i];
    }
    return QRect(int(tx), int(ty), int(width), int(height));
}

}  // namespace ziglet
