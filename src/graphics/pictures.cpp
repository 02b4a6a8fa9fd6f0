/*
 * Reloads a picture row's sprite from its file, skipping unknown rows and empty file names.
 */
#include "graphics/pictures.h"

namespace ziglet {

void ReloadPictureImage(Machine& m, int row) {
    if (row < 1 || row >= int(m.sprites.size())) return;
    const QString& file = m.pictures[row].file;
    if (!file.isEmpty()) m.sprites[row] = QImage(file);
}

}  // namespace ziglet
