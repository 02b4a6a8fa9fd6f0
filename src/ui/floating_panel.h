// A small panel that lies over the game screen: a title the child drags it by,
// a close button, and a body. It is a widget over the screen, never part of
// the frame, so snapshots, "датчик" and ziglet-run never see it. Dragged, it
// stays inside its parent.
#pragma once

#include <QFrame>
#include <QPoint>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace ziglet {

class FloatingPanel : public QFrame {
    Q_OBJECT
public:
    FloatingPanel(const QString& title, QWidget* parent);

    void setTitle(const QString& title);
    QString title() const;
    // Where the body's widgets go.
    QVBoxLayout* body() const { return body_; }
    QToolButton* closeButton() const { return close_; }
    // Moved by the child since it was made (it then stays where it was put).
    bool movedByHand() const { return movedByHand_; }
    // At `place`, kept inside the parent.
    void MoveInside(QPoint place);

signals:
    void Closed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* title_;
    QToolButton* close_;
    QVBoxLayout* body_;
    QPoint grabbed_;  // where in the panel the mouse took it
    bool dragging_ = false;
    bool movedByHand_ = false;
};

}  // namespace ziglet
