/*
 * Draws a dialog panel in code: an orange rounded frame, a cream body and an optional white title.
 * The panel is hidden when it is built. Open puts it back at its stored place and raises it above
 * its siblings. The close button is made the first time it is asked for.
 */
#include "ui/dialog_panel.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/art.h"
#include "ui/graphic_button.h"

namespace ziglet {

DialogPanel::DialogPanel(QWidget* window, const QRect& place) : QWidget(window), place_(place) {
    setGeometry(place);
    hide();
}

void DialogPanel::Open() {
    // The geometry is applied again on each Open, so a panel moved or resized in the meantime
    // returns to its place.
    setGeometry(place_);
    show();
    raise();
}

void DialogPanel::setTitle(const QString& title) {
    title_ = title;
    update();
}

GraphicButton* DialogPanel::closeButton() {
    if (!close_) {
        close_ = new GraphicButton(this);
        const ButtonFaces faces = UiButtonFaces(QStringLiteral("close"));
        close_->setPictures(faces.up, faces.down, faces.move);
        // The button is placed 28 px in from the right edge, using the width at the time of the
        // first request. Later resizes do not move it.
        close_->move(width() - 28, 3);
        close_->setToolTip(QStringLiteral(" Закрыть"));
    }
    return close_;
}

void DialogPanel::paintEvent(QPaintEvent*) {
    // Drawn here rather than from a picture, so that every panel size looks alike.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath frame;
    frame.addRoundedRect(outer, 14, 14);
    QLinearGradient border(outer.topLeft(), outer.bottomLeft());
    border.setColorAt(0, QColor(255, 170, 60));
    border.setColorAt(1, QColor(240, 110, 40));
    p.fillPath(frame, border);
    // With a title, the body starts 26 px below the frame's top instead of 5. That leaves a band
    // of border colour where the title is drawn, between y 4 and 24.
    const QRectF inner = outer.adjusted(5, title_.isEmpty() ? 5 : 26, -5, -5);
    QPainterPath body;
    body.addRoundedRect(inner, 10, 10);
    QLinearGradient fill(inner.topLeft(), inner.bottomLeft());
    fill.setColorAt(0, QColor(255, 253, 240));
    fill.setColorAt(1, QColor(255, 243, 214));
    p.fillPath(body, fill);
    p.setPen(QPen(QColor(200, 90, 20), 1.5));
    // The outline is stroked after the body fill so the fill never covers it.
    p.drawPath(frame);
    if (!title_.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(14);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 4, width(), 20), Qt::AlignCenter, title_);
    }
}

}  // namespace ziglet
