// Screen composition: the visible screen is rebuilt every frame from the back
// buffer, the turtle sprite and the visible pictures, so sprites leave no trace.
#pragma once

#include <QRect>
#include <vector>

#include "core/stage.h"

namespace ziglet {

// The whole back buffer onto the visible screen, a plain copy.
void CopyBackBuffer(Stage& stage);
// The same for a back buffer as an earlier frame saw it.
void CopyBackBuffer(Stage& stage, const QImage& back);
// The turtle frame, then every visible picture, with the OR raster operation:
// black sprite pixels leave the screen as it is.
void DrawSprites(Stage& stage);
// The same onto another image, the boxes drawn in added to `boxes` when given.
void DrawSprites(Stage& stage, QImage& target, std::vector<QRect>* boxes);
// The frame's screen, the pixels the two calls above would give: only the back
// buffer's changes and the last frame's sprites are copied again, then the
// sprites drawn over it (a sprite OR-ed twice leaves the same pixels). When
// anything else wrote the screen image meanwhile, all of it is copied. The
// box of what it changed is left in stage.composed.changed, for the window to
// paint only that.
void ComposeScreen(Stage& stage);
// The frame of the turtle sheet for a heading: 0..17 in the top row, 18..35 below.
int TurtleFrame(double heading);

}  // namespace ziglet
