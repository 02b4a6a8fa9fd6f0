// Pictures: their image files, movement, heading and place on the game screen.
#pragma once

#include "engine/machine.h"

namespace ziglet {

// Loads the image file of picture row i into its sprite surface.
void ReloadPictureImage(Machine& m, int row);

}  // namespace ziglet
