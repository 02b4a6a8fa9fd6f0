/*
 * Draws one of three pictures and turns Qt mouse events into the control's signals, switching the
 * picture as the pointer rests, hovers or presses. Show is the only place the drawn picture
 * changes. The press flag and the hover flag decide whether a move reports MouseMove or ends the
 * press with MouseOut.
 */
#include "ui/graphic_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace ziglet {

namespace {

// Qt gives fractional positions, but the signals carry whole pixels, so 10.6 is rounded to 11.
int X(const QMouseEvent* e) {
    return qRound(e->position().x());
}
int Y(const QMouseEvent* e) {
    return qRound(e->position().y());
}

}  // namespace

GraphicButton::GraphicButton(QWidget* parent) : QWidget(parent) {
    // This size holds until setPictures sizes the control to its rest picture.
    resize(159, 41);
    // Without tracking, moves arrive only while a button is held, so hover would never show.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    Show(Face::Up);
}

bool GraphicButton::Inside(const QWidget* control, QPointF point) {
    // On a 159-wide control, x = 159 lies one past the last pixel and still counts as inside.
    return point.x() >= 0 && point.x() <= control->width() && point.y() >= 0 &&
           point.y() <= control->height();
}

void GraphicButton::setPictures(const QPixmap& up, const QPixmap& down, const QPixmap& move) {
    pictureUp_ = up;
    pictureDown_ = down;
    pictureMove_ = move;
    // deviceIndependentSize divides by the pixmap's device pixel ratio, so a 318×82 picture at
    // ratio 2 gives a 159×41 control. A null rest picture keeps the old size.
    if (!up.isNull()) resize(up.deviceIndependentSize().toSize());
    face_ = Face::Down;  // so that Show repaints with the new picture
    Show(Face::Up);
}

void GraphicButton::Show(Face face) {
    // A null surface_ forces the load even when the face is unchanged, as in the constructor,
    // before any picture is set.
    if (face == face_ && !surface_.isNull()) return;
    face_ = face;
    surface_ = face == Face::Up ? pictureUp_ : face == Face::Down ? pictureDown_ : pictureMove_;
    update();
}

void GraphicButton::MouseOutStep() {
    hovered_ = false;
    emit MouseOut();
    Show(Face::Up);
}

void GraphicButton::paintEvent(QPaintEvent*) {
    // Nothing is drawn until pictures are set.
    if (surface_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, surface_);
}

void GraphicButton::showEvent(QShowEvent*) {
    // Forcing a different face makes Show reload the rest picture each time the control is shown.
    face_ = Face::Down;
    Show(Face::Up);
}

void GraphicButton::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(e->button(), e->modifiers(), X(e), Y(e));
    Show(Face::Down);
    mouseIsDown_ = true;
}

void GraphicButton::mouseMoveEvent(QMouseEvent* e) {
    const bool inside = Inside(this, e->position());
    // While pressed, moves report nothing, and leaving the control ends the press and shows the
    // rest picture.
    if (mouseIsDown_) {
        if (!inside) {
            MouseOutStep();
            mouseIsDown_ = false;
        }
        return;
    }
    // Only the left button is reported; any other held button is reported as none.
    emit MouseMove(e->buttons() & Qt::LeftButton ? Qt::LeftButton : Qt::NoButton, e->modifiers(),
                   X(e), Y(e));
    if (inside) {
        hovered_ = true;
        Show(Face::Move);
    } else {
        MouseOutStep();
    }
}

void GraphicButton::mouseReleaseEvent(QMouseEvent* e) {
    // HelpDialog closes on MouseUp, so this signal, not Click, is the one that closes it.
    emit MouseUp(e->button(), e->modifiers(), X(e), Y(e));
    Show(Face::Up);
    mouseIsDown_ = false;
    emit Click();
    // The platform's own click: press and release both on the control.
    if (rect().contains(e->position().toPoint())) emit Click();
}

void GraphicButton::leaveEvent(QEvent*) {
    // Without a press nobody delivers the move that takes the pointer out.
    if (hovered_ && !mouseIsDown_) MouseOutStep();
}

}  // namespace ziglet
