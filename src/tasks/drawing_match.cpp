#include "tasks/drawing_match.h"

#include <algorithm>
#include <vector>

namespace ziglet {

namespace {

// 1 where the picture differs from its background, on a w by h field: a
// picture that does not cover it (none, for a run that never started) drew
// nothing there, and a background that does not covers nothing.
std::vector<unsigned char> DrawnMask(const QImage& picture, const QImage& background, int w,
                                     int h) {
    const QImage p = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = background.convertToFormat(QImage::Format_RGB32);
    std::vector<unsigned char> mask(size_t(w) * h, 0);
    for (int y = 0; y < std::min(h, p.height()); ++y) {
        const QRgb* pr = reinterpret_cast<const QRgb*>(p.constScanLine(y));
        const QRgb* br =
            y < b.height() ? reinterpret_cast<const QRgb*>(b.constScanLine(y)) : nullptr;
        const int covered = br ? std::min(p.width(), b.width()) : 0;
        for (int x = 0; x < std::min(w, p.width()); ++x)
            mask[size_t(y) * w + x] = x >= covered || ((pr[x] ^ br[x]) & 0xFFFFFF) != 0;
    }
    return mask;
}

// 1 where a pixel of the mask lies within MatchRadius: the disc as a square
// dilation per row and column would make a square, so the disc's rows are
// dilated one by one, each by the half-width that row of the disc has.
std::vector<unsigned char> Dilated(const std::vector<unsigned char>& mask, int w, int h) {
    // Horizontal runs first: near[r][i] is 1 when a pixel lies within r along the row.
    std::vector<std::vector<unsigned char>> near(MatchRadius + 1,
                                                 std::vector<unsigned char>(mask.size(), 0));
    for (int r = 0; r <= MatchRadius; ++r)
        for (int y = 0; y < h; ++y) {
            const unsigned char* in = &mask[size_t(y) * w];
            unsigned char* out = &near[r][size_t(y) * w];
            int last = -w - MatchRadius - 1;  // the last set pixel seen, from the left
            for (int x = 0; x < w + r; ++x) {
                if (x < w && in[x]) last = x;
                const int at = x - r;  // the pixel whose window [at-r, at+r] ends here
                if (at >= 0 && at < w && last >= at - r) out[at] = 1;
            }
        }
    std::vector<unsigned char> result(mask.size(), 0);
    for (int dy = -MatchRadius; dy <= MatchRadius; ++dy) {
        int half = 0;
        while ((half + 1) * (half + 1) + dy * dy <= MatchRadius * MatchRadius) ++half;
        const std::vector<unsigned char>& rows = near[half];
        for (int y = 0; y < h; ++y) {
            const int from = y + dy;
            if (from < 0 || from >= h) continue;
            const unsigned char* in = &rows[size_t(from) * w];
            unsigned char* out = &result[size_t(y) * w];
            for (int x = 0; x < w; ++x) out[x] |= in[x];
        }
    }
    return result;
}

}  // namespace

DrawingMatch CompareDrawings(const QImage& drawn, const QImage& drawnBackground,
                             const QImage& expected, const QImage& expectedBackground) {
    DrawingMatch match;
    const int w = std::max(drawn.width(), expected.width());
    const int h = std::max(drawn.height(), expected.height());
    const std::vector<unsigned char> a = DrawnMask(drawn, drawnBackground, w, h);
    const std::vector<unsigned char> b = DrawnMask(expected, expectedBackground, w, h);
    const std::vector<unsigned char> nearA = Dilated(a, w, h);
    const std::vector<unsigned char> nearB = Dilated(b, w, h);
    match.difference = QImage(w, h, QImage::Format_RGB32);
    match.difference.fill(qRgb(255, 255, 255));
    for (int y = 0; y < h; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(match.difference.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            if (a[i]) {
                ++match.drawn;
                if (nearB[i]) ++match.drawnMatched;
            }
            if (b[i]) {
                ++match.expected;
                if (nearA[i]) ++match.expectedMatched;
            }
            if ((a[i] && !nearB[i]))
                out[x] = qRgb(30, 90, 230);  // drawn, but not asked for
            else if (b[i] && !nearA[i])
                out[x] = qRgb(220, 30, 30);  // asked for, but not drawn
            else if (a[i] || b[i])
                out[x] = qRgb(170, 170, 170);
        }
    }
    return match;
}

}  // namespace ziglet
