// The turtle's row of the picture table: its sprite's corner, 12 pixels up and
// left of the turtle's centre, as text, written when read (PictureTable).
#pragma once

#include "core/stage.h"

namespace ziglet {

// The turtle's row with its x and y up to date.
PictureRow& TurtleRow(Stage& stage);

}  // namespace ziglet
