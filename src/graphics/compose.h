// Screen composition: the visible screen is rebuilt every frame from the back
// buffer, the turtle sprite and the visible pictures, so sprites leave no trace.
#pragma once

#include "engine/machine.h"

namespace ziglet {

// The whole back buffer onto the visible screen, a plain copy.
void CopyBackBuffer(Machine& m);
// The same for a back buffer as an earlier frame saw it.
void CopyBackBuffer(Machine& m, const QImage& back);
// The turtle frame, then every visible picture, with the OR raster operation:
// black sprite pixels leave the screen as it is.
void DrawSprites(Machine& m);
// The frame of the turtle sheet for a heading: 0..17 in the top row, 18..35 below.
int TurtleFrame(double heading);

}  // namespace ziglet
