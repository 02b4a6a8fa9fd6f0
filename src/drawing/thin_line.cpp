#include "drawing/thin_line.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace ziglet {

namespace {

// Coordinates in 26.6 fixed point (truncated, as the raster engine converts
// them) and steps in 16.16.
int To26Dot6(double v) {
    return int(v * 64.0);
}
long long Step16Dot16(long long along, long long across) {
    return across * 65536 / along;
}

// Moves the end (a, b) of a line along it to a = limit; (a0, b0) is the other end.
void MoveEnd(double& a, double& b, double a0, double b0, double limit) {
    b += (b0 - b) / (a0 - a) * (limit - a);
    a = limit;
}

// Cuts a line to [low, high] on its first axis: the start, then the end.
// False when it lies wholly beyond one limit.
bool ClipAxis(double& a1, double& b1, double& a2, double& b2, double low, double high) {
    if (a1 < low) {
        if (a2 <= low) return false;
        MoveEnd(a1, b1, a2, b2, low);
    } else if (a1 > high) {
        if (a2 >= high) return false;
        MoveEnd(a1, b1, a2, b2, high);
    }
    if (a2 < low)
        MoveEnd(a2, b2, a1, b1, low);
    else if (a2 > high)
        MoveEnd(a2, b2, a1, b1, high);
    return true;
}

// The engine's own rough clip to one pixel beyond the surface, in floating
// point: x first, then y. The order of the cuts matters for the last bits.
bool ClipToDevice(double& x1, double& y1, double& x2, double& y2, int width, int height) {
    return ClipAxis(x1, y1, x2, y2, -1, width + 1) && ClipAxis(y1, x1, y2, x2, -1, height + 1);
}

// Walks the major axis from `start` to `end` (26.6, start <= end) one pixel at
// a time, half a pixel longer at both ends for the square caps, with the minor
// coordinate starting at `minor` (26.6) and moving by the 16.16 `step`, and
// calls plot(major, minor) for the pixels within [0, majorSize) x [0, minorSize).
template <typename Plot>
void Walk(int start, int end, int minor, long long step, long long majorSize, long long minorSize,
          Plot plot) {
    long long across = minor * 1024LL;  // 26.6 to 16.16
    start -= 32;
    across -= step >> 1;
    end += 32;
    long long at = (start + 32) >> 6;
    const long long stop = (end + 32) >> 6;
    if (at == stop) return;
    const long long round = step > 0 ? 32 : 0;
    across += ((at * 64 + round - start) * step) >> 6;
    // The minor coordinate moves one way only: its two ends tell whether the
    // whole walk is inside, as it nearly always is.
    const long long firstMinor = across >> 16, lastMinor = (across + (stop - at - 1) * step) >> 16;
    if (at >= 0 && stop <= majorSize && std::min(firstMinor, lastMinor) >= 0 &&
        std::max(firstMinor, lastMinor) < minorSize) {
        for (; at < stop; ++at, across += step) plot(at, across >> 16);
        return;
    }
    for (; at < stop; ++at, across += step) {
        const long long m = across >> 16;
        if (at >= 0 && at < majorSize && m >= 0 && m < minorSize) plot(at, m);
    }
}

// Calls set(x, y) for every pixel of the line inside the surface.
template <typename Set>
void WalkLine(int width, int height, double x1, double y1, double x2, double y2, Set set) {
    if (x1 == x2 && y1 == y2) {
        const auto x = (long long)std::round(x1), y = (long long)std::round(y1);
        if (x >= 0 && y >= 0 && x < width && y < height) set(x, y);
        return;
    }
    if (!ClipToDevice(x1, y1, x2, y2, width, height)) return;
    int fx1 = To26Dot6(x1), fy1 = To26Dot6(y1), fx2 = To26Dot6(x2), fy2 = To26Dot6(y2);
    const int dx = std::abs(fx2 - fx1), dy = std::abs(fy2 - fy1);
    if (dx < dy) {
        // Steep: one pixel a row, from the top one down.
        if (fy1 > fy2) {
            std::swap(fx1, fx2);
            std::swap(fy1, fy2);
        }
        Walk(fy1, fy2, fx1, Step16Dot16(fy2 - fy1, fx2 - fx1), height, width,
             [&](long long y, long long x) { set(x, y); });
    } else {
        if (dx == 0) return;
        // Flat: one pixel a column, from the left one rightwards.
        if (fx1 > fx2) {
            std::swap(fx1, fx2);
            std::swap(fy1, fy2);
        }
        Walk(fx1, fx2, fy1, Step16Dot16(fx2 - fx1, fy2 - fy1), width, height,
             [&](long long x, long long y) { set(x, y); });
    }
}

}  // namespace

void DrawThinLine(QImage& surface, double x1, double y1, double x2, double y2, QRgb pixel) {
    const int width = surface.width(), height = surface.height();
    QRgb* const bits = reinterpret_cast<QRgb*>(surface.bits());
    const long long stride = surface.bytesPerLine() / 4;
    WalkLine(width, height, x1, y1, x2, y2,
             [&](long long x, long long y) { bits[y * stride + x] = pixel; });
}

std::span<const int> ThinLinePixels(QSize size, double x1, double y1, double x2, double y2,
                                    std::vector<int>& room) {
    const int width = size.width(), height = size.height();
    // Cut to a pixel beyond the surface, a line has a pixel a column or a row
    // at most.
    const size_t most = size_t(std::max(width, height)) + 8;
    if (room.size() < most) room.resize(most);
    int* const first = room.data();
    int* out = first;
    WalkLine(width, height, x1, y1, x2, y2,
             [&](long long x, long long y) { *out++ = int(y * width + x); });
    return {first, size_t(out - first)};
}

}  // namespace ziglet
