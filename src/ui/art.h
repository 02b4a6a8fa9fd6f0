// The workbench's pictures, made by tools/ui_art.cpp and built into the program.
#pragma once

#include <QPixmap>
#include <QString>

namespace ziglet {

// The picture ":/ui/NAME.png"; a null pixmap when there is none.
QPixmap UiArt(const QString& name);

// NAME_up, NAME_down and NAME_move: the three faces of a picture button.
struct ButtonFaces {
    QPixmap up, down, move;
};
ButtonFaces UiButtonFaces(const QString& name);

class GraphicButton;
// The button shows the faces of NAME.
void SetButtonFaces(GraphicButton* button, const QString& name);

}  // namespace ziglet
