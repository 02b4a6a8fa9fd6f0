// A coloured text button: a surface with a background colour and a caption
// whose colours change on hover and press. Mouse activity over the caption's
// text is reported by the caption (the Label… events); the rest by the surface.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>

namespace ziglet {

class GraphicLabel : public QWidget {
    Q_OBJECT
public:
    explicit GraphicLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    void setCaptionFont(const QFont& font);
    // At rest, under the pointer and pressed.
    void setForeLabelColor(const QColor& colour);
    void setForeBackgroundColor(const QColor& colour);
    void setMoveLabelColor(const QColor& colour);
    void setDownLabelColor(const QColor& colour);
    void setDownBackgroundColor(const QColor& colour);
    // A light top edge and a dark bottom edge in shades of the background.
    void setBevel(bool bevel) { bevel_ = bevel; }

    // What the control shows now.
    QColor background() const { return background_; }
    QColor captionColour() const { return captionColour_; }
    bool mouseIsDown() const { return mouseIsDown_; }
    QLabel* captionLabel() const { return caption_; }

signals:
    // In this order; the order is their identity.
    void MouseOut();
    void Click();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void LabelClick();
    void LabelMouseMove(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void LabelMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void LabelMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetBackground(const QColor& colour);
    void SetCaptionColour(const QColor& colour);
    void Pressed();
    void Moved(QMouseEvent* event, bool fromCaption);
    void Released();
    void MouseOutStep();

    QLabel* caption_;
    QColor foreLabel_, foreBackground_, moveLabel_, downLabel_, downBackground_;
    QColor background_, captionColour_;
    bool mouseIsDown_ = false;
    bool hovered_ = false;
    bool bevel_ = false;
};

}  // namespace ziglet
