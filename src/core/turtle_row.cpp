#include "core/turtle_row.h"

namespace ziglet {

PictureRow& TurtleRow(Machine& m) {
    return m.stage.pictures[0];
}

}  // namespace ziglet
