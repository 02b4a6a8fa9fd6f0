// The game screen made small for the history. Each pixel of the small picture
// is the pixel of its block that stands out most from the block's average, so
// that a line one pixel wide stays seen at a fifth of the size, where
// averaging would fade it into the background.
#pragma once

#include <QImage>

namespace ziglet {

QImage SmallScreen(const QImage& screen, int width, int height);

}  // namespace ziglet
