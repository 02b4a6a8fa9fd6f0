// The one-pixel-wide aliased line, written straight into the pixels. It sets
// exactly the pixels QPainter sets for the same line with a one-pixel square-
// capped pen and no antialiasing, at a fraction of the cost of a painter for
// every line (the turtle draws one line per move).
#pragma once

#include <QImage>
#include <span>
#include <vector>

namespace ziglet {

// A line from (x1, y1) to (x2, y2) in QPainter's device coordinates (pixel
// (x, y) is the square from (x, y) to (x + 1, y + 1)); `pixel` is stored as is.
// The coordinates must be finite and within a few pixels of the surface.
void DrawThinLine(QImage& surface, double x1, double y1, double x2, double y2, QRgb pixel);

// The same line's pixels inside a surface of `size`, as offsets y * width + x,
// written into `room` (grown when it is too small, never shrunk).
std::span<const int> ThinLinePixels(QSize size, double x1, double y1, double x2, double y2,
                                    std::vector<int>& room);

}  // namespace ziglet
