#include "ui/target_overlay.h"

#include <QPaintEvent>
#include <QPainter>

namespace ziglet {

TargetOverlay::TargetOverlay(QWidget* gameScreen) : QWidget(gameScreen) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(gameScreen->rect());
    gameScreen->installEventFilter(this);
    hide();
}

bool TargetOverlay::eventFilter(QObject* watched, QEvent* event) {
    // The screen takes its size when it is shown.
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

void TargetOverlay::setTarget(const QImage& target) {
    target_ = target;
    update();
}

void TargetOverlay::paintEvent(QPaintEvent* event) {
    if (target_.isNull() || width() <= 0 || height() <= 0) return;
    QPainter p(this);
    p.setOpacity(Faintness);
    // Only the area being painted: a frame repaints a little of the screen.
    const QRectF area = event->rect();
    const qreal sx = qreal(target_.width()) / width(), sy = qreal(target_.height()) / height();
    p.drawImage(area, target_,
                QRectF(area.x() * sx, area.y() * sy, area.width() * sx, area.height() * sy));
}

}  // namespace ziglet
