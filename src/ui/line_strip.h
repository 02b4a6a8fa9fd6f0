// The strip along the bottom of the game screen (the top, when the turtle or
// a picture is down there) that shows the main program's next line while a
// run is slowed or paused. It is painted over the frame on
// the visible screen only: never into the back buffer or the composed frame,
// so snapshots, "датчик" and ziglet-run never see it.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QPainter;

namespace ziglet {

// "12: вперед 100": the line's number and its text as the editor holds it.
QString LineStripText(int line, const QString& text);

enum class StripEdge { Bottom, Top };
// Where the strip lies on a screen of this size.
QRect LineStripRect(const QSize& screen, StripEdge edge = StripEdge::Bottom);
// The strip lies along the bottom, unless something the run shows there
// (`shown`: the boxes of the turtle and the visible pictures) would be under it.
StripEdge LineStripEdge(const QSize& screen, const QList<QRect>& shown);
// The text ends before `textRight` (the controls at the top right).
void DrawLineStrip(QPainter& painter, const QSize& screen, StripEdge edge, int textRight, int line,
                   const QString& text);

}  // namespace ziglet
