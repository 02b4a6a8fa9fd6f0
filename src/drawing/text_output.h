// Texts printed onto the back buffer, either on the next line of an automatic
// column at the left edge or at a given point ("пиши", interp/write_command.cpp).
#pragma once

#include <QFont>
#include <QString>

#include "core/stage.h"

namespace ziglet {

// Automatic lines: 35 of them, 17 pixels apart, 5 pixels from the left edge.
constexpr int PrintLineCount = 35;
constexpr int PrintLineHeight = 17;
constexpr int PrintLeft = 5;

// A bold sans-serif font with Cyrillic letters, as large as the 17-pixel
// line spacing allows.
QFont PrintFont();

// Draws one text in the pen colour, its top-left corner at (x, y) when
// positioned, else on the next automatic line; the 36th automatic line clears
// the back buffer and starts the column again at the top.
void PrintText(Stage& stage, const QString& text, bool positioned, int x, int y);

}  // namespace ziglet
