#include "ui/art.h"

#include <QPixmapCache>

#include "ui/graphic_button.h"

// The pictures live in a static library; make sure they are registered.
static void InitUiResources() {
    Q_INIT_RESOURCE(ui);
    Q_INIT_RESOURCE(startup);  // tools/startup_art.cpp's pictures, under the same prefix
}

namespace ziglet {

QPixmap UiArt(const QString& name) {
    static const bool registered = (InitUiResources(), true);
    Q_UNUSED(registered);
    const QString path = QStringLiteral(":/ui/") + name + QStringLiteral(".png");
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap) && pixmap.load(path)) QPixmapCache::insert(path, pixmap);
    return pixmap;
}

ButtonFaces UiButtonFaces(const QString& name) {
    return {UiArt(name + QStringLiteral("_up")), UiArt(name + QStringLiteral("_down")),
            UiArt(name + QStringLiteral("_move"))};
}

void SetButtonFaces(GraphicButton* button, const QString& name) {
    const ButtonFaces faces = UiButtonFaces(name);
    button->setPictures(faces.up, faces.down, faces.move);
}

}  // namespace ziglet
