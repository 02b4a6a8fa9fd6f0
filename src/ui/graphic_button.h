// A button made of three pictures: at rest, pressed and hovered. It reports the
// mouse to its owner as events and adds MouseOut when the pointer leaves; the
// workbench acts on MouseUp only.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace ziglet {

class GraphicButton : public QWidget {
    Q_OBJECT
public:
    enum class Face { Up, Down, Move };

    explicit GraphicButton(QWidget* parent = nullptr);

    const QPixmap& pictureUp() const { return pictureUp_; }
    // All three at once, the control sized to them and showing the rest picture.
    void setPictures(const QPixmap& up, const QPixmap& down, const QPixmap& move);

    bool mouseIsDown() const { return mouseIsDown_; }
    Face face() const { return face_; }

    // Both bounds count as inside.
    static bool Inside(const QWidget* control, QPointF point);

signals:
    // In this order; the order is their identity.
    void MouseOut();
    void Click();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Show(Face face);
    void MouseOutStep();

    QPixmap pictureUp_, pictureDown_, pictureMove_;
    QPixmap surface_;
    Face face_ = Face::Up;
    bool mouseIsDown_ = false;
    bool hovered_ = false;  // stands for the capture the control holds while the pointer is over it
};

}  // namespace ziglet
