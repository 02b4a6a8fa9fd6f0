// The game screen made small for the history. Each pixel of the small picture
// is the pixel of its block that stands out most from the block's average, so
// that a line one pixel wide stays seen at a fifth of the size, where
// averaging would fade it into the background.
#pragma once

#include <QColor>
#include <QImage>

namespace ziglet {

QImage SmallScreen(const QImage& screen, int width, int height);
// What a layer with clear pixels (a task's target) drew, on the game screen's
// black or another ground: cut to the drawing with a margin, then made small to fit the box
// (never larger), so that a small drawing fills its preview.
QImage TargetPicture(const QImage& layer, int width, int height, QColor ground = Qt::black);

}  // namespace ziglet
