#include "core/turtle_row.h"

namespace ziglet {

PictureRow& TurtleRow(Machine& m) {
    return m.pictures[0];
}

}  // namespace ziglet
