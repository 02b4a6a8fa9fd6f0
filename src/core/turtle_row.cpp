/*
 * Returns row 0 of the stage's picture table, the turtle's row.
 */
#include "core/turtle_row.h"

namespace ziglet {

PictureRow& TurtleRow(Stage& stage) {
    return stage.pictures[0];
}

}  // namespace ziglet
