/*
 * A framed panel with a title row and a close button above a body layout that callers fill; it
 * starts hidden. A left-button press on the panel or its title starts a drag and records where in
 * the panel it was grabbed. Each move then places the panel so that point stays under the mouse,
 * kept inside the parent by MoveInside, and the release ends the drag. The close button hides the
 * panel and emits Closed.
 */
#include "ui/floating_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/ui_fonts.h"

namespace ziglet {

FloatingPanel::FloatingPanel(const QString& title, QWidget* parent)
    : QFrame(parent), title_(new QLabel(title, this)), close_(new QToolButton(this)) {
    setObjectName(QStringLiteral("floatingPanel"));
    setAttribute(Qt::WA_StyledBackground);
    // The strip's colours: dark blue under white text, a yellow edge. Opaque,
    // so that a frame painted under the panel does not paint the panel again.
    setStyleSheet(QStringLiteral(
        "#floatingPanel { background: rgb(16, 20, 48); border: 2px solid rgb(255, 200, 40);"
        " border-radius: 6px; }"
        "QLabel { color: rgb(255, 210, 80); background: transparent; }"
        "QToolButton { color: white; background: transparent; border: none; font-weight: bold; }"
        "QToolButton:hover { color: rgb(255, 210, 80); }"));
    title_->setFont(WorkbenchFont(12, true));
    // Presses on the title pass through to the panel, so the title works as a handle to drag by.
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    close_->setText(QStringLiteral("×"));
    close_->setToolTip(QStringLiteral(" Закрыть "));
    // With NoFocus, clicking the close button leaves the keyboard focus where it was.
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setCursor(Qt::ArrowCursor);
    connect(close_, &QToolButton::clicked, this, [this] {
        // The panel is hidden before Closed is emitted, so slots already see it hidden.
        hide();
        emit Closed();
    });
    auto* head = new QHBoxLayout;
    head->setContentsMargins(0, 0, 0, 0);
    head->addWidget(title_, 1);
    head->addWidget(close_);
    body_ = new QVBoxLayout;
    body_->setContentsMargins(0, 0, 0, 0);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(8, 4, 6, 8);
    all->setSpacing(4);
    all->addLayout(head);
    all->addLayout(body_, 1);
    setCursor(Qt::OpenHandCursor);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FloatingPanel::setTitle(const QString& title) {
    title_->setText(title);
}

QString FloatingPanel::title() const {
    return title_->text();
}

void FloatingPanel::MoveInside(QPoint place) {
    if (QWidget* p = parentWidget()) {
        // std::max with 0 keeps clamp's upper bound from falling below its lower bound when the
        // panel is larger than its parent; the panel then sits at the left edge. With a parent 800
        // wide and a panel 200 wide, x 700 becomes 600.
        place.setX(std::clamp(place.x(), 0, std::max(0, p->width() - width())));
        place.setY(std::clamp(place.y(), 0, std::max(0, p->height() - height())));
    }
    move(place);
}

void FloatingPanel::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to QFrame's handling and start no drag.
    if (event->button() != Qt::LeftButton) return QFrame::mousePressEvent(event);
    dragging_ = true;
    grabbed_ = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return QFrame::mouseMoveEvent(event);
    // The mouse's position in the parent minus the grab point gives the new top-left. Grabbed at
    // (10, 5) with the mouse at (300, 200) in the parent, the panel goes to (290, 195), then
    // clamped.
    MoveInside(mapToParent(event->position().toPoint()) - grabbed_);
    // Set on the first move of a drag and never cleared, so movedByHand() stays true from then on.
    movedByHand_ = true;
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_) return QFrame::mouseReleaseEvent(event);
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
}

}  // namespace ziglet
