/*
 * Stacks three same-sized pictures in one widget and switches them by watching the labels' own
 * events. Entering the normal picture lights the button, pressing on the light picture shows the
 * pressed one, and releasing there hides it and emits RunRequested. All the state lives in which
 * labels are visible, so there are no separate flags to keep in step.
 */
#include "ui/run_button.h"

#include <QCursor>
#include <QEvent>

#include "ui/art.h"

namespace ziglet {

namespace {

QLabel* Picture(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setPixmap(UiArt(name));
    label->setGeometry(0, 0, 128, 114);
    // Mouse tracking lets MouseMove reach the filter with no button held, so the light can come on
    // after the pointer is already inside.
    label->setMouseTracking(true);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

}  // namespace

RunButton::RunButton(QWidget* parent)
    : QWidget(parent),
      normal_(Picture(this, QStringLiteral("run_up"))),
      light_(Picture(this, QStringLiteral("run_move"))),
      down_(Picture(this, QStringLiteral("run_down"))) {
    resize(128, 114);
    light_->hide();
    down_->hide();
    setToolTip(QStringLiteral(" Запустить программу (F5) "));
    for (QLabel* l : {normal_, light_, down_}) l->installEventFilter(this);
}

bool RunButton::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            if (watched == normal_ && normal_->isEnabled() && !light_->isVisible()) {
                light_->show();
                down_->raise();
            }
            return false;
        case QEvent::Leave:
            // The light picture may have appeared under a pointer that then left
            // without moving over it; whichever picture sees the pointer go puts it out.
            if (!down_->isVisible() && !rect().contains(mapFromGlobal(QCursor::pos())))
                light_->hide();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched == light_) down_->show();
            // Presses are swallowed on every picture, but only a press on the light picture shows
            // the pressed face. A double click arrives as press, release, double click, release,
            // so it shows the pressed face twice and requests two runs.
            return true;
        case QEvent::MouseButtonRelease:
            if (watched == light_) {
                down_->hide();
                if (!light_->underMouse()) light_->hide();
                emit RunRequested();
            }
            return true;
        default:
            return false;
    }
}

}  // namespace ziglet
