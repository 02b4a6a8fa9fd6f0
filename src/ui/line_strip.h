// The strip along the bottom of the game screen that shows the main program's
// next line while a run is slowed or paused. It is painted over the frame on
// the visible screen only: never into the back buffer or the composed frame,
// so snapshots, "датчик" and ziglet-run never see it.
#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace ziglet {

// "12: вперед 100": the line's number and its text as the editor holds it.
QString LineStripText(int line, const QString& text);
// Where the strip lies on a screen of this size.
QRect LineStripRect(const QSize& screen);
void DrawLineStrip(QPainter& painter, const QSize& screen, int line, const QString& text);

}  // namespace ziglet
