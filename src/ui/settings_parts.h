// What the pages of "Настройки" are made of: grey captions, the blue choice
// buttons of the font sizes, and the grey frames around each group.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <span>

class QLabel;
class QPushButton;
class QWidget;

namespace ziglet {

QLabel* GreyCaption(QWidget* parent, const QString& text, const QRect& place, const QFont& font);
// One of a group of buttons of which one is pressed at a time.
QPushButton* ChoiceButton(QWidget* parent, const QString& text, const QRect& place,
                          const QFont& font);
void PaintGroupFrames(QWidget* page, std::span<const QRect> frames);

}  // namespace ziglet
