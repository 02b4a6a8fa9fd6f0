// The row under the editor: the fifteen colour buttons and the tool buttons
// for an RGB colour, a key code and a sound.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

namespace ziglet {

// A button that repaints when the pointer comes and goes.
class HoverButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit HoverButton(QWidget* parent);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// A flat button whose face is filled with a colour and carries its number.
class ColourButton : public HoverButton {
    Q_OBJECT
public:
    ColourButton(int number, const QColor& face, QWidget* parent);
    int number() const { return number_; }
    QColor face() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    QColor face_;
};

// Face colours of the colour buttons 1 … 15.
QColor ColourButtonFace(int number);

// A push button with a picture face.
class PictureButton : public HoverButton {
    Q_OBJECT
public:
    PictureButton(const QString& art, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap up_, down_, move_;
};

}  // namespace ziglet
