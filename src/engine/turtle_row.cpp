/*
 * Rewrites row 0's x and y text from the turtle's position less 12, only where marked stale, then
 * clears both marks.
 */
#include "engine/turtle_row.h"

#include "engine/numbers.h"

namespace ziglet {

PictureRow& TurtleRow(Machine& m) {
    PictureRow& row = m.pictures[0];
    if (m.turtleRowXStale) row.x = TrimmedNumberText(m.turtle.x - 12);
    if (m.turtleRowYStale) row.y = TrimmedNumberText(m.turtle.y - 12);
    m.turtleRowXStale = m.turtleRowYStale = false;
    return row;
}

}  // namespace ziglet
