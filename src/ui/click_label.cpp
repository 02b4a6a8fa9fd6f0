/*
 * Emits Clicked when a left-button release lands inside the label, after QLabel's own handling.
 */
#include "ui/click_label.h"

#include <QMouseEvent>

namespace ziglet {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
}

}  // namespace ziglet
