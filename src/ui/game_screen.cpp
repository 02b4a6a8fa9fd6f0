/*
 * A widget that paints a borrowed image, limited to the display's refresh rate, with close,
 * snapshot and record buttons in its top-right corner and the next-line strip drawn over the
 * image. ShowImage gathers changed areas in waiting_ and either asks for a paint at once or sets
 * paintLater_ for the rest of the refresh period. paintEvent first lets composeWaitingFrame bring
 * the image up to date and hands it to framePainted, then draws the image and the strip. Prepare
 * places the buttons and the optional controls from right to left.
 */
#include "ui/game_screen.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "ui/art.h"
#include "ui/graphic_button.h"

namespace ziglet {

GameScreen::GameScreen(QWidget* window)
    : QWidget(window),
      exit_(new GraphicButton(this)),
      snapshot_(new GraphicButton(this)),
      record_(new GraphicButton(this)) {
    // Every paint covers its whole area with the image or black, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetButtonFaces(exit_, QStringLiteral("close"));
    exit_->setToolTip(QStringLiteral(" Закрыть"));
    SetButtonFaces(snapshot_, QStringLiteral("snapshot"));
    snapshot_->setToolTip(QStringLiteral(" Сохранить картинку в папке Снимки "));
    SetButtonFaces(record_, QStringLiteral("record"));
    paintLater_.setSingleShot(true);
    paintLater_.setTimerType(Qt::PreciseTimer);
    connect(&paintLater_, &QTimer::timeout, this,
            [this] { update(std::exchange(waiting_, QRect())); });
    hide();
}

void GameScreen::ShowImage(const QImage* image, const QRect& changed) {
    // The same image adds only its changed part, clipped to the widget; a different image needs
    // the whole widget.
    waiting_ |= image == image_ ? changed & rect() : rect();
    image_ = image;
    // A paint already scheduled will also cover the new area; an empty area needs no paint.
    if (paintLater_.isActive() || waiting_.isEmpty()) return;
    const double rate = screen() ? screen()->refreshRate() : 60;
    // Whole milliseconds from the refresh rate, kept between 30 and 240 Hz: 60 Hz gives 16, 144 Hz
    // gives 6, and a reported 0 gives 33.
    const qint64 period = qint64(1000 / std::clamp(rate, 30.0, 240.0));
    // Before the first paint the timer is invalid, so the first frame is painted at once.
    const qint64 since = sincePaint_.isValid() ? sincePaint_.elapsed() : period;
    // Otherwise the paint waits out the rest of the period: 10 ms into a 16 ms period, it waits 6
    // ms.
    if (since >= period)
        update(std::exchange(waiting_, QRect()));
    else
        paintLater_.start(int(period - since));
}

void GameScreen::Prepare(int width, int height) {
    setGeometry(0, 0, width, height);
    exit_->move(width - 26, 7);
    snapshot_->move(width - 50, 7);
    record_->move(width - 74, 7);
    // Each control sits 8 pixels left of the one before it; the watch control is placed only when
    // a speed control exists.
    if (speedControl_) speedControl_->move(record_->x() - 8 - speedControl_->width(), 7);
    if (watchControl_ && speedControl_)
        watchControl_->move(speedControl_->x() - 8 - watchControl_->width(), 7);
}

void GameScreen::ShowLineStrip(int line, const QString& text) {
    // The same line and text repaint nothing.
    if (line == stripLine_ && text == stripText_) return;
    stripLine_ = line;
    stripText_ = text;
    update(LineStripRect(size(), stripEdge_));
}

void GameScreen::PlaceLineStrip(const QList<QRect>& shown) {
    const StripEdge edge = LineStripEdge(size(), shown);
    if (edge == stripEdge_) return;
    // When the edge moves, both the old and the new strip areas are repainted, but only while the
    // strip is shown.
    if (stripLine_ > 0) update(LineStripRect(size(), stripEdge_));
    stripEdge_ = edge;
    if (stripLine_ > 0) update(LineStripRect(size(), stripEdge_));
}

QString GameScreen::lineStripText() const {
    return stripLine_ > 0 ? LineStripText(stripLine_, stripText_) : QString();
}

void GameScreen::paintEvent(QPaintEvent* event) {
    sincePaint_.restart();
    ++paints_;
    lastPainted_ = event->rect();
    if (composeWaitingFrame) composeWaitingFrame();
    // The hook gets the frame just composed, before it is drawn.
    if (framePainted && image_ && !image_->isNull()) framePainted(*image_);
    QPainter p(this);
    // Scaled for a projector, every pixel becomes a block of pixels, never a
    // blur; the whole image is drawn under the paint's clip, so that parts
    // painted apart are mapped alike and meet without a seam.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Under a scaling transform the whole image is drawn and the painter clips it; otherwise only
    // the event's rectangle is copied.
    if (image_ && !image_->isNull() && p.deviceTransform().type() > QTransform::TxTranslate)
        p.drawImage(QPointF(0, 0), *image_);
    else if (image_ && !image_->isNull())
        p.drawImage(event->rect(), *image_, event->rect());
    else
        p.fillRect(event->rect(), Qt::black);
    if (stripLine_ > 0 && event->rect().intersects(LineStripRect(size(), stripEdge_))) {
        // At the top the text stops short of the buttons there.
        const QWidget* leftmost = watchControl_ ? watchControl_ : speedControl_;
        // At the top, the text ends at the leftmost control: the watch control when set, else the
        // speed control. At the bottom, or with no control, it uses the full width.
        const int textRight = stripEdge_ == StripEdge::Top && leftmost ? leftmost->x() : width();
        DrawLineStrip(p, size(), stripEdge_, textRight, stripLine_, stripText_);
    }
}

}  // namespace ziglet
