// Every change of the back buffer's pixels is announced to the host first
// (Host::BackBufferChanging) with the part it may touch, so that a host that
// skipped a frame's composition can still compose that frame as it was.
#pragma once

#include <QPointF>
#include <span>

#include "engine/machine.h"

namespace ziglet {

// A line from `from` to `to` in pen width `width` is about to be drawn.
void AnnounceLine(Machine& m, QPointF from, QPointF to, int width);
// These pixels, offsets y * width + x, of a thin line.
void AnnouncePixels(Machine& m, std::span<const int> offsets);
// A dot of diameter `width` on pixel (x, y).
void AnnounceDot(Machine& m, long long x, long long y, int width);
// Anything larger: text, a clearing, a new picture.
void AnnounceWholeBackBuffer(Machine& m);

}  // namespace ziglet
