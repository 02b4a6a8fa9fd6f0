// The drawing operations of the game's surfaces (the back buffer, the visible
// screen, the sprites). Colours are given as the language writes them,
// 0x00BBGGRR with red in the low byte; the images hold Format_RGB32 pixels.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <span>
#include <vector>

namespace ziglet {

QRgb ToQRgb(unsigned colour);
unsigned FromQRgb(QRgb pixel);

// A straight aliased line, clipped to the surface. Integer coordinates name
// pixel centres; both end pixels are set, and wider lines have round ends.
void DrawLine(QImage& surface, QPointF from, QPointF to, unsigned colour, int width);

// The pixels DrawLine sets for a line of width 1, as offsets y * width + x in
// a surface of `size`, written into `room` (which only grows).
std::span<const int> LinePixels(QSize size, QPointF from, QPointF to, std::vector<int>& room);
// Sets those pixels to `colour`; the surface must have 32-bit pixels.
void SetPixels(QImage& surface, std::span<const int> offsets, unsigned colour);

// A filled round dot of diameter `width` on pixel (x, y); one pixel at width 1.
void DrawDot(QImage& surface, long long x, long long y, unsigned colour, int width);

// The colour of pixel (x, y), or -1 outside the surface.
int ReadPixel(const QImage& surface, long long x, long long y);

// Copies a w by h block of `source` from (sx, sy) onto `target` at (x, y),
// each pixel OR-ed into what is there, so black source pixels change nothing.
// Clipped to both images; both must be Format_RGB32. Allocates nothing.
// Returns the part of `target` it drew on, empty for none.
QRect OrBlit(QImage& target, int x, int y, const QImage& source, int sx, int sy, int w, int h);

}  // namespace ziglet
