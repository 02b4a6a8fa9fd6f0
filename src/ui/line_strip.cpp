#include "ui/line_strip.h"

#include <QFontMetrics>
#include <QPainter>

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

QRect LineStripRect(const QSize& screen) {
    return {0, screen.height() - StripHeight, screen.width(), StripHeight};
}

void DrawLineStrip(QPainter& painter, const QSize& screen, int line, const QString& text) {
    const QRect strip = LineStripRect(screen);
    painter.save();
    painter.fillRect(strip, StripColour);
    painter.fillRect(QRect(strip.topLeft(), QSize(strip.width(), 2)), EdgeColour);
    QFont font = WorkbenchFont(15, true);
    painter.setFont(font);
    const QRect room = strip.adjusted(Margin, 2, -Margin, 0);
    const QFontMetrics metrics(font);
    // The number in yellow, the line's text in white; a long line ends in "…".
    const QString number = QString::number(line) + u':';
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
