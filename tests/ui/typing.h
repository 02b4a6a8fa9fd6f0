// Typing into a widget as a keyboard would, character by character, Cyrillic
// included (QTest::keyClicks sends Latin-1 only).
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

inline void Type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}
