/*
 * Shrinks an image by splitting it into blocks, one per small pixel, and keeping from each block
 * the pixel that differs most from a reference colour. SmallScreen uses each block's average as
 * the reference. TargetPicture first crops a layer to its drawn pixels with a margin and widens
 * the crop to the box's proportions. It then paints the crop over a ground colour and shrinks it
 * against that ground.
 */
#include "ui/small_screen.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace ziglet {

namespace {

// Each small pixel is the pixel of its block farthest from a reference: the
// block's average, or the known ground of a drawing.
QImage Shrink(const QImage& screen, int width, int height, std::optional<QRgb> ground) {
    const QImage in = screen.convertToFormat(QImage::Format_RGB32);
    QImage out(width, height, QImage::Format_RGB32);
    if (in.isNull()) return QImage();
    // Maps a small index to its large coordinate: shrinking 640 to 128, x=3 gives columns 15 to
    // 19. The max below keeps every block at least one pixel wide, so enlarging repeats pixels.
    const auto edge = [](int i, int small, int large) { return i * large / small; };
    for (int y = 0; y < height; ++y) {
        const int top = edge(y, height, in.height());
        const int bottom = std::max(top + 1, edge(y + 1, height, in.height()));
        auto* outRow = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int left = edge(x, width, in.width());
            const int right = std::max(left + 1, edge(x + 1, width, in.width()));
            int red = 0, green = 0, blue = 0;
            if (ground) {
                red = qRed(*ground), green = qGreen(*ground), blue = qBlue(*ground);
            } else {
                for (int v = top; v < bottom; ++v) {
                    const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(v));
                    for (int u = left; u < right; ++u)
                        red += qRed(row[u]), green += qGreen(row[u]), blue += qBlue(row[u]);
                }
                const int count = (bottom - top) * (right - left);
                red /= count, green /= count, blue /= count;
            }
            QRgb chosen = 0;
            // The count starts below zero so that a uniform block, where every distance is 0,
            // still takes its first pixel. The strict comparison keeps the first of several
            // equally far pixels.
            int farthest = -1;
            for (int v = top; v < bottom; ++v) {
                const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(v));
                for (int u = left; u < right; ++u) {
                    const int distance = std::abs(qRed(row[u]) - red) +
                                         std::abs(qGreen(row[u]) - green) +
                                         std::abs(qBlue(row[u]) - blue);
                    if (distance > farthest) farthest = distance, chosen = row[u];
                }
            }
            outRow[x] = chosen;
        }
    }
    return out;
}

}  // namespace

QImage SmallScreen(const QImage& screen, int width, int height) {
    return Shrink(screen, width, height, std::nullopt);
}

QImage TargetPicture(const QImage& layer, int width, int height, QColor ground) {
    const QImage in = layer.convertToFormat(QImage::Format_ARGB32);
    int left = in.width(), top = in.height(), right = -1, bottom = -1;
    for (int y = 0; y < in.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            if (!qAlpha(row[x])) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // With no opaque pixel, the whole layer is used.
    QRect drawn = right < 0 ? in.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
    // A margin, then the box's shape, so that nothing is stretched.
    const int margin = 12;
    drawn.adjust(-margin, -margin, margin, margin);
    // E.g. a 50×100 crop for a 160×120 box: 50·120 < 100·160, so the width becomes 100·160/120
    // rounded up, 134, with 42 added on the left.
    if (drawn.width() * height < drawn.height() * width) {
        const int w = (drawn.height() * width + height - 1) / height;
        drawn.adjust(-(w - drawn.width()) / 2, 0, 0, 0);
        drawn.setWidth(w);
    } else {
        const int h = (drawn.width() * height + width - 1) / width;
        drawn.adjust(0, -(h - drawn.height()) / 2, 0, 0);
        drawn.setHeight(h);
    }
    QImage cut(drawn.size(), QImage::Format_RGB32);
    // The ground fills the image first, so clear pixels of the layer come out as ground.
    cut.fill(ground);
    QPainter(&cut).drawImage(QPoint(0, 0), in, drawn);
    // A crop that is already narrow enough is returned at its own size and never enlarged.
    if (cut.width() <= width) return cut;
    // Against the ground, not the block's average: a line that fills half a
    // block would lose to the ground beside it.
    return Shrink(cut, width, height, ground.rgb());
}

}  // namespace ziglet
