/*
 * Draws a grid and coordinate labels over the widget it covers and shows the pointer's position in
 * a small box beside it. mouse_ holds the last pointer position, or (-1, -1) after the pointer
 * leaves, which readout treats as off the screen. After a left click, copied_ replaces the readout
 * until the next move or leave. The overlay starts hidden.
 */
#include "ui/grid_overlay.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

// Lines are Step apart, and every second one, at multiples of Numbered, is drawn stronger and
// labelled.
constexpr int Step = 50;
constexpr int Numbered = 100;
const QColor Fine(255, 255, 255, 45);
const QColor Strong(255, 210, 80, 110);
const QColor Label(255, 210, 80);
const QColor Back(16, 20, 48, 210);

}  // namespace

GridOverlay::GridOverlay(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

QString GridOverlay::readout() const {
    // The (-1, -1) set on leave falls outside rect(), so the readout is empty and no box is drawn.
    if (!rect().contains(mouse_)) return {};
    return QStringLiteral("x = %1, y = %2").arg(mouse_.x()).arg(mouse_.y());
}

QString GridOverlay::PlaceCommand(QPoint at) {
    return QStringLiteral("место %1, %2").arg(at.x()).arg(at.y());
}

QRect GridOverlay::ReadoutBox(const QString& text) const {
    const QFontMetrics metrics(WorkbenchFont(13, true));
    QRect box(0, 0, metrics.horizontalAdvance(text) + 12, metrics.height() + 6);
    // Beside the pointer, turned back inside the screen near its edges.
    QPoint at = mouse_ + QPoint(14, 16);
    // For example, with the pointer at x = 780 on an 800-wide screen and a 120-wide box, 794 + 120
    // passes 800, so the box moves to 780 − 14 − 120 = 646, left of the pointer.
    if (at.x() + box.width() > width()) at.setX(mouse_.x() - 14 - box.width());
    if (at.y() + box.height() > height()) at.setY(mouse_.y() - 16 - box.height());
    box.moveTopLeft(at);
    return box;
}

void GridOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Lines start at Step, so none is drawn on the left or top edge; on a 640-wide screen they
    // fall at 50, 100 and so on up to 600.
    for (int x = Step; x < width(); x += Step) {
        p.setPen(x % Numbered == 0 ? Strong : Fine);
        p.drawLine(x, 0, x, height());
    }
    for (int y = Step; y < height(); y += Step) {
        p.setPen(y % Numbered == 0 ? Strong : Fine);
        p.drawLine(0, y, width(), y);
    }
    p.setFont(WorkbenchFont(11, true));
    p.setPen(Label);
    // x along the bottom (the buttons lie along the top), y down the left.
    const int base = height() - 5;
    for (int x = Numbered; x < width(); x += Numbered)
        p.drawText(QPoint(x + 3, base), QString::number(x));
    for (int y = Numbered; y < height(); y += Numbered)
        p.drawText(QPoint(3, y - 3), QStringLiteral("y ") + QString::number(y));
    // The x labels start at 100, so the origin is named here, in the bottom left corner.
    p.drawText(QPoint(3, base), QStringLiteral("x 0"));
    const QString text = Shown();
    if (text.isEmpty()) return;
    const QRect box = ReadoutBox(text);
    p.setPen(Qt::NoPen);
    p.setBrush(Back);
    p.drawRoundedRect(box, 4, 4);
    p.setFont(WorkbenchFont(13, true));
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}

void GridOverlay::mouseMoveEvent(QMouseEvent* event) {
    mouse_ = event->position().toPoint();
    copied_.clear();
    update();
}

void GridOverlay::mousePressEvent(QMouseEvent* event) {
    mouse_ = event->position().toPoint();
    // A right click, or a press outside, only records the position and copies nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(mouse_)) return;
    // The clipboard gets the bare command, while the box shows it with a caption in front.
    QGuiApplication::clipboard()->setText(PlaceCommand(mouse_));
    copied_ = QStringLiteral("Скопировано: ") + PlaceCommand(mouse_);
    update();
}

void GridOverlay::leaveEvent(QEvent*) {
    mouse_ = {-1, -1};
    copied_.clear();
    update();
}

}  // namespace ziglet
