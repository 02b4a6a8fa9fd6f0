// Screen composition: the visible screen is rebuilt every frame from the back
// buffer, the turtle sprite and the visible pictures, so sprites leave no trace.
#pragma once

#include "engine/machine.h"

namespace ziglet {

// The whole back buffer onto the visible screen, a plain copy.
void CopyBackBuffer(Machine& m);
// The turtle frame, then every visible picture, with the OR raster operation.
void DrawSprites(Machine& m);

}  // namespace ziglet
