/*
 * Copies the back buffer into the machine's game image for each composed frame.
 */
#include "engine/compose.h"

#include <QPainter>
#include <cstring>

namespace ziglet {

void CopyBackBuffer(Machine& m) {
    // A different size or format means the image is copied; otherwise the bytes are copied into it
    // in place.
    if (m.game.size() != m.backBuffer.size() || m.game.format() != m.backBuffer.format()) {
        m.game = m.backBuffer.copy();
        return;
    }
    std::memcpy(m.game.bits(), m.backBuffer.constBits(), size_t(m.backBuffer.sizeInBytes()));
}

void DrawSprites(Machine&) {}

}  // namespace ziglet
