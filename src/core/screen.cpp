/*
 * Turns a list of pixel offsets into their bounding box and reports it through BackBufferChanging.
 */
#include "core/screen.h"

#include <algorithm>

namespace ziglet {

void Screen::BackBufferPixelsChanging(std::span<const int> offsets, int width) {
    if (offsets.empty() || width <= 0) return;
    int left = width, right = -1, top = offsets.front() / width, bottom = offsets.front() / width;
    for (int offset : offsets) {
        const int x = offset % width, y = offset / width;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Both corner points are inclusive: offsets 5 and 27 at width 10 give columns 5 to 7 and rows
    // 0 to 2.
    BackBufferChanging(QRect(QPoint(left, top), QPoint(right, bottom)));
}

}  // namespace ziglet
