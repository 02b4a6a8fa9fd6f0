/*
 * Helpers that build the parts of the settings pages in fixed places and fonts: grey captions,
 * blue choice buttons, and the rounded group frames a page paints behind its controls.
 */
#include "ui/settings_parts.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace ziglet {

QLabel* GreyCaption(QWidget* parent, const QString& text, const QRect& place, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(font);
    // The transparent background lets frames painted on the page show through around the caption.
    label->setStyleSheet(QStringLiteral("color: rgb(110, 110, 120); background: transparent;"));
    return label;
}

QPushButton* ChoiceButton(QWidget* parent, const QString& text, const QRect& place,
                          const QFont& font) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(place);
    button->setCheckable(true);
    // Auto-exclusive buttons that share a parent uncheck each other, so only the checkable
    // siblings of one parent form a group.
    button->setAutoExclusive(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(font);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: rgb(192, 192, 255); color: rgb(40, 40, 90);"
                       " border: 1px solid rgb(120, 120, 200); border-radius: 5px; }"
                       "QPushButton:hover { border: 2px solid white; }"
                       "QPushButton:checked { background: rgb(120, 120, 225); color: white;"
                       " border: 2px solid rgb(60, 60, 150); }"
                       "QPushButton:disabled { background: rgb(220, 220, 230);"
                       " color: rgb(150, 150, 160); border: 1px solid rgb(190, 190, 200); }"));
    return button;
}

void PaintGroupFrames(QWidget* page, std::span<const QRect> frames) {
    QPainter p(page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 160, 170), 1));
    p.setBrush(Qt::NoBrush);
    // Shifting by half a pixel centres the one-pixel pen on pixel rows, so the antialiased line
    // stays one pixel wide instead of blurring over two.
    for (const QRect& frame : frames) p.drawRoundedRect(QRectF(frame).translated(0.5, 0.5), 6, 6);
}

}  // namespace ziglet
