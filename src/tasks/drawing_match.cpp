#include "tasks/drawing_match.h"

#include <algorithm>
#include <vector>

namespace ziglet {

namespace {

// The pixels a run drew on a w by h field: where its picture differs from
// its background. A picture that does not cover the field (none, for a run
// that never started) drew nothing there; a background that does not cover
// the picture leaves all of it drawn.
struct Drawn {
    std::vector<unsigned char> mask;  // 1 where drawn
    std::vector<int> at;              // the drawn pixels' offsets, in order
};

Drawn DrawnPixels(const QImage& picture, const QImage& background, int w, int h) {
    const QImage p = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = background.convertToFormat(QImage::Format_RGB32);
    Drawn drawn;
    drawn.mask.assign(size_t(w) * h, 0);
    for (int y = 0; y < std::min(h, p.height()); ++y) {
        const QRgb* pr = reinterpret_cast<const QRgb*>(p.constScanLine(y));
        const QRgb* br =
            y < b.height() ? reinterpret_cast<const QRgb*>(b.constScanLine(y)) : nullptr;
        const int covered = br ? std::min(p.width(), b.width()) : 0;
        for (int x = 0; x < std::min(w, p.width()); ++x) {
            if (x < covered && ((pr[x] ^ br[x]) & 0xFFFFFF) == 0) continue;
            drawn.mask[size_t(y) * w + x] = 1;
            drawn.at.push_back(y * w + x);
        }
    }
    return drawn;
}

struct Offset {
    int dx, dy;
};

// The disc of MatchRadius: every offset no farther than it.
std::vector<Offset> Disc() {
    std::vector<Offset> disc;
    for (int dy = -MatchRadius; dy <= MatchRadius; ++dy)
        for (int dx = -MatchRadius; dx <= MatchRadius; ++dx)
            if (dx * dx + dy * dy <= MatchRadius * MatchRadius) disc.push_back({dx, dy});
    return disc;
}

// Whether the other drawing has a pixel within the disc of this one. Only
// drawn pixels are looked at: a drawing is a small part of the screen.
bool Near(const std::vector<unsigned char>& other, int at, int w, int h,
          const std::vector<Offset>& disc) {
    const int x = at % w, y = at / w;
    for (const Offset& o : disc) {
        const int nx = x + o.dx, ny = y + o.dy;
        if (nx >= 0 && nx < w && ny >= 0 && ny < h && other[size_t(ny) * w + nx]) return true;
    }
    return false;
}

}  // namespace

DrawingMatch CompareDrawings(const QImage& drawn, const QImage& drawnBackground,
                             const QImage& expected, const QImage& expectedBackground) {
    DrawingMatch match;
    const int w = std::max(drawn.width(), expected.width());
    const int h = std::max(drawn.height(), expected.height());
    const Drawn a = DrawnPixels(drawn, drawnBackground, w, h);
    const Drawn b = DrawnPixels(expected, expectedBackground, w, h);
    const std::vector<Offset> disc = Disc();
    // Four colours, one byte a pixel: a small picture, quickly written.
    match.difference = QImage(w, h, QImage::Format_Indexed8);
    match.difference.setColorTable(
        {qRgb(255, 255, 255), qRgb(170, 170, 170), qRgb(220, 30, 30), qRgb(30, 90, 230)});
    match.difference.fill(0);
    uchar* out = match.difference.bits();
    const qsizetype stride = match.difference.bytesPerLine();
    auto paint = [&](int at, uchar colour) { out[(at / w) * stride + at % w] = colour; };
    enum : uchar { Matched = 1, Missing = 2, Extra = 3 };
    // Matched pixels grey first; the solution's missing red and the program's extra blue over them.
    // Counts one drawing's pixels near the other's, keeping those that are not.
    auto matchOf = [&](const Drawn& mine, const Drawn& other, int& count, int& matched) {
        std::vector<int> unmatched;
        count = int(mine.at.size());
        for (int at : mine.at) {
            if (!Near(other.mask, at, w, h, disc)) {
                unmatched.push_back(at);
                continue;
            }
            ++matched;
            paint(at, Matched);
        }
        return unmatched;
    };
    const std::vector<int> extra = matchOf(a, b, match.drawn, match.drawnMatched);
    const std::vector<int> missing = matchOf(b, a, match.expected, match.expectedMatched);
    for (int at : missing) paint(at, Missing);  // asked for, but not drawn
    for (int at : extra) paint(at, Extra);      // drawn, but not asked for
    return match;
}

QImage DrawnLayer(const QImage& picture, const QImage& background) {
    const int w = picture.width(), h = picture.height();
    const Drawn drawn = DrawnPixels(picture, background, w, h);
    const QImage p = picture.convertToFormat(QImage::Format_RGB32);
    QImage layer(w, h, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    for (int at : drawn.at) {
        const int x = at % w, y = at / w;
        layer.setPixel(x, y, p.pixel(x, y) | 0xFF000000u);
    }
    return layer;
}

}  // namespace ziglet
