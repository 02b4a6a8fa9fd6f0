/*
 * Lays out and paints the strip that shows a line's number and text over the game screen.
 * LineStripEdge picks the edge by testing the shown boxes against the bottom strip. LineStripRect
 * turns an edge into a full-width rectangle 26 pixels high. DrawLineStrip fills that rectangle,
 * draws a two-pixel edge line and writes the number and the shortened text inside the margins.
 */
#include "ui/line_strip.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

constexpr int StripHeight = 26;
constexpr int Margin = 10;
const QColor StripColour(16, 20, 48, 200);
const QColor EdgeColour(255, 200, 40);
const QColor NumberColour(255, 210, 80);

}  // namespace

QString LineStripText(int line, const QString& text) {
    return QString::number(line) + QStringLiteral(": ") + text.trimmed();
}

QRect LineStripRect(const QSize& screen, StripEdge edge) {
    // On an 800×600 screen the bottom strip is QRect(0, 574, 800, 26), reaching y 599; the top
    // strip starts at y 0.
    const int top = edge == StripEdge::Top ? 0 : screen.height() - StripHeight;
    return {0, top, screen.width(), StripHeight};
}

StripEdge LineStripEdge(const QSize& screen, const QList<QRect>& shown) {
    const QRect bottom = LineStripRect(screen, StripEdge::Bottom);
    // A single box touching the bottom strip sends it to the top; an empty list keeps it at the
    // bottom.
    for (const QRect& box : shown)
        if (box.intersects(bottom)) return StripEdge::Top;
    return StripEdge::Bottom;
}

void DrawLineStrip(QPainter& painter, const QSize& screen, StripEdge edge, int textRight, int line,
                   const QString& text) {
    const QRect strip = LineStripRect(screen, edge);
    painter.save();
    painter.fillRect(strip, StripColour);
    // The edge line on the side towards the screen.
    const int edgeY = edge == StripEdge::Top ? strip.bottom() - 1 : strip.top();
    painter.fillRect(QRect(strip.left(), edgeY, strip.width(), 2), EdgeColour);
    QFont font = WorkbenchFont(15, true);
    painter.setFont(font);
    // Two pixels are taken off the side that holds the edge line, so the text centres in the rest
    // of the strip.
    QRect room = edge == StripEdge::Top ? strip.adjusted(Margin, 0, -Margin, -2)
                                        : strip.adjusted(Margin, 2, -Margin, 0);
    // The right end is pulled in to a margin before textRight, so the text stops short of the
    // controls; a textRight past the strip changes nothing.
    room.setRight(std::min(room.right(), textRight - Margin));
    const QFontMetrics metrics(font);
    // The number in yellow, the line's text in white; a long line ends in "…".
    const QString number = QString::number(line) + u':';
    // The measured width includes a trailing space, so the line's text starts one space after the
    // colon.
    const int numberWidth = metrics.horizontalAdvance(number + u' ');
    painter.setPen(NumberColour);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, number);
    painter.setPen(Qt::white);
    painter.drawText(
        room.adjusted(numberWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(text.trimmed(), Qt::ElideRight, room.width() - numberWidth));
    painter.restore();
}

}  // namespace ziglet
