/*
 * Paints a coloured rectangle with a child QLabel as its caption and changes both colours on hover
 * and press. Mouse events on the surface come through the usual handlers, while those on the
 * caption are taken by eventFilter and never reach the QLabel. Both paths share Pressed, Moved and
 * Released, which switch between the rest, move and down colours and keep mouseIsDown_ and
 * hovered_ up to date.
 */
#include "ui/graphic_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/graphic_button.h"

namespace ziglet {

namespace {

// This is the rest background until setForeBackgroundColor changes it.
constexpr QRgb DefaultForeBackground = qRgb(192, 192, 192);

int X(const QMouseEvent* e) {
    return qRound(e->position().x());
}
int Y(const QMouseEvent* e) {
    return qRound(e->position().y());
}

}  // namespace

GraphicLabel::GraphicLabel(QWidget* parent)
    : QWidget(parent),
      caption_(new QLabel(QStringLiteral("GraphicLabel"), this)),
      foreLabel_(Qt::black),
      foreBackground_(QColor::fromRgb(DefaultForeBackground)),
      moveLabel_(Qt::black),
      downLabel_(Qt::black),
      downBackground_(Qt::black) {
    // This is the default size; setCaption and setCaptionFont resize only the caption, never the
    // control.
    resize(105, 24);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // The caption sits 2 pixels in from the top left corner.
    caption_->move(2, 2);
    // Tracking on the caption lets hover over the text reach eventFilter without a press.
    caption_->setMouseTracking(true);
    caption_->setTextFormat(Qt::PlainText);
    caption_->adjustSize();
    // From here on, the caption's mouse events go to eventFilter.
    caption_->installEventFilter(this);
    // background_ starts as an invalid colour, so this first call always differs from it and sets
    // the grey.
    SetBackground(foreBackground_);
    SetCaptionColour(foreLabel_);
}

void GraphicLabel::setCaption(const QString& caption) {
    caption_->setText(caption);
    caption_->adjustSize();
}

void GraphicLabel::setCaptionFont(const QFont& font) {
    caption_->setFont(font);
    caption_->adjustSize();
}

void GraphicLabel::setForeLabelColor(const QColor& colour) {
    foreLabel_ = colour;
    SetCaptionColour(colour);
}

void GraphicLabel::setForeBackgroundColor(const QColor& colour) {
    foreBackground_ = colour;
    SetBackground(colour);
}

void GraphicLabel::setMoveLabelColor(const QColor& colour) {
    // The move and down colours are only stored here and take effect at the next hover or press.
    moveLabel_ = colour;
}

void GraphicLabel::setDownLabelColor(const QColor& colour) {
    downLabel_ = colour;
}

void GraphicLabel::setDownBackgroundColor(const QColor& colour) {
    downBackground_ = colour;
}

void GraphicLabel::SetBackground(const QColor& colour) {
    // Skipping an equal colour avoids a repaint on every move.
    if (background_ == colour) return;
    background_ = colour;
    update();
}

void GraphicLabel::SetCaptionColour(const QColor& colour) {
    captionColour_ = colour;
    // The caption's own palette is copied, so only its text colours change.
    QPalette palette = caption_->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colour);  // disabled keeps its look
    caption_->setPalette(palette);
}

void GraphicLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    // Without a bevel only the fill is drawn. With one, the top row is drawn 35% lighter and the
    // bottom row 30% darker than the background.
    if (!bevel_) return;
    p.setPen(background_.lighter(135));
    p.drawLine(0, 0, width() - 1, 0);
    p.setPen(background_.darker(130));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void GraphicLabel::showEvent(QShowEvent*) {
    // Each show starts from the rest colours, whatever state the control was left in.
    SetBackground(foreBackground_);
    SetCaptionColour(foreLabel_);
}

void GraphicLabel::Pressed() {
    SetCaptionColour(downLabel_);
    SetBackground(downBackground_);
    mouseIsDown_ = true;
}

void GraphicLabel::Moved(QMouseEvent* e, bool fromCaption) {
    // The caption's own coordinates are tested against the control's size.
    const bool inside = GraphicButton::Inside(this, e->position());
    if (mouseIsDown_) {
        if (!inside) {
            MouseOutStep();
            mouseIsDown_ = false;
        }
        return;
    }
    // Only the left button is reported; any other held button is reported as none.
    const Qt::MouseButton button = e->buttons() & Qt::LeftButton ? Qt::LeftButton : Qt::NoButton;
    // Moves over the caption are reported as LabelMouseMove, and all others as MouseMove.
    if (fromCaption)
        emit LabelMouseMove(button, e->modifiers(), X(e), Y(e));
    else
        emit MouseMove(button, e->modifiers(), X(e), Y(e));
    if (inside) {
        hovered_ = true;
        // Hover changes only the caption colour; the background keeps its rest colour.
        if (captionColour_ != moveLabel_) SetCaptionColour(moveLabel_);
    } else {
        MouseOutStep();
    }
}

void GraphicLabel::Released() {
    // The rest colours come back before Click goes out.
    SetCaptionColour(foreLabel_);
    SetBackground(foreBackground_);
    mouseIsDown_ = false;
    emit Click();
}

void GraphicLabel::MouseOutStep() {
    hovered_ = false;
    emit MouseOut();
    // The rest colours are restored only when the caption is not already showing the rest caption
    // colour.
    if (captionColour_ != foreLabel_) {
        SetCaptionColour(foreLabel_);
        SetBackground(foreBackground_);
    }
}

void GraphicLabel::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(e->button(), e->modifiers(), X(e), Y(e));
    Pressed();
}

void GraphicLabel::mouseMoveEvent(QMouseEvent* e) {
    Moved(e, false);
}

void GraphicLabel::mouseReleaseEvent(QMouseEvent* e) {
    emit MouseUp(e->button(), e->modifiers(), X(e), Y(e));
    Released();
    if (rect().contains(e->position().toPoint())) emit Click();
}

void GraphicLabel::leaveEvent(QEvent*) {
    if (hovered_ && !mouseIsDown_) MouseOutStep();
}

bool GraphicLabel::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed only on the caption, so events for anything else pass through.
    if (watched != caption_) return false;
    auto* e = dynamic_cast<QMouseEvent*>(event);
    // Events that are not mouse events go on to the caption unchanged.
    if (!e) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:  // the second press of a double click
            emit LabelMouseDown(e->button(), e->modifiers(), X(e), Y(e));
            Pressed();
            // Returning true keeps the QLabel from handling the press itself.
            return true;
        case QEvent::MouseMove:
            Moved(e, true);
            return true;
        case QEvent::MouseButtonRelease:
            emit LabelMouseUp(e->button(), e->modifiers(), X(e), Y(e));
            Released();
            // The position is in the caption's coordinates, so LabelClick is tested against the
            // caption's own rectangle.
            if (caption_->rect().contains(e->position().toPoint())) emit LabelClick();
            return true;
        default:
            return false;
    }
}

}  // namespace ziglet
