// A click as the workbench's graphic controls see it: the left button pressed
// and released over the control, which then reports MouseUp.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

inline void Release(QWidget* w) {
    const QPointF at(3, 3);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}
