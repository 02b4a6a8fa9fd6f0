/*
 * Paints the buttons of the colour row. HoverButton gives every button a pointing cursor and no
 * keyboard focus, and repaints it when the pointer enters or leaves, so the paintEvent of each
 * subclass can read underMouse() and draw the hover look. ColourButton draws a rounded face in its
 * colour, with a shine, an outline and its number. PictureButton shows one of three pixmaps.
 * ColourButtonFace maps a button number to its face colour.
 */
#include "ui/colour_row.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/art.h"
#include "ui/ui_fonts.h"

namespace ziglet {

QColor ColourButtonFace(int n) {
    static const QRgb faces[] = {qRgb(0, 0, 192),     qRgb(0, 192, 0),     qRgb(0, 192, 192),
                                 qRgb(192, 0, 0),     qRgb(192, 0, 192),   qRgb(128, 128, 0),
                                 qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(0, 0, 255),
                                 qRgb(0, 255, 0),     qRgb(0, 255, 255),   qRgb(255, 0, 0),
                                 qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255)};
    // The number is 1-based and must be 1 to 15, so 1 reads faces[0] and 15 reads faces[14].
    return QColor(faces[n - 1]);
}

ColourButton::ColourButton(int number, const QColor& face, QWidget* parent)
    : HoverButton(parent), number_(number), face_(face) {
    setText(QString::number(number));
    setFont(WorkbenchFont(13, true));
}

void ColourButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle is inset by 1.5 so the outline, drawn 1.5 wide with antialiasing, is not
    // clipped at the widget's edges.
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QColor face = isDown() ? face_.darker(125) : face_;
    QPainterPath path;
    path.addRoundedRect(r, 5, 5);
    p.fillPath(path, face);
    // A soft shine over the upper half.
    QLinearGradient shine(r.topLeft(), r.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, isDown() ? 30 : 110));
    shine.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.fillPath(path, shine);
    p.setPen(QPen(underMouse() && isEnabled() ? QColor(255, 255, 255) : QColor(60, 60, 90), 1.5));
    p.drawPath(path);
    // Numbers in white on dark faces, in dark grey on light ones.
    const bool light = face_.lightness() > 140 || face_ == QColor(0, 255, 0);
    p.setPen(light ? QColor(40, 40, 60) : Qt::white);
    p.setFont(font());
    // While the button is pressed the text moves 1 px right and down, along with the darker face,
    // to give a sunken look.
    p.drawText(rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
}

PictureButton::PictureButton(const QString& art, QWidget* parent) : HoverButton(parent) {
    const ButtonFaces faces = UiButtonFaces(art);
    up_ = faces.up;
    down_ = faces.down;
    move_ = faces.move;
    resize(28, 28);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A pressed button wins over hover. The hover face is used only when the button is enabled.
    const QPixmap& face = isDown() ? down_ : underMouse() && isEnabled() ? move_ : up_;
    p.drawPixmap(0, 0, face);
}

HoverButton::HoverButton(QWidget* parent) : QAbstractButton(parent) {
    // With Qt::NoFocus, clicking a row button never takes keyboard focus.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void HoverButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    // update() schedules a repaint, so the subclass paintEvent runs again and sees the new
    // underMouse() state.
    update();
}

void HoverButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    update();
}

}  // namespace ziglet
