// A task's target shown faintly over the game screen, so that a child sees
// where the drawing should go. Painted over the frame, never into it: neither
// the check, "датчик" nor a snapshot sees it, and clicks go through it.
#pragma once

#include <QImage>
#include <QWidget>

namespace ziglet {

class TargetOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal Faintness = 0.3;  // the target's opacity

    explicit TargetOverlay(QWidget* gameScreen);

    void setTarget(const QImage& target);
    const QImage& target() const { return target_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage target_;
};

}  // namespace ziglet
