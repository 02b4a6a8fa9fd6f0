// The Run button: three stacked pictures. The normal one is always
// shown, the light one while the pointer is over the button, the pressed one
// while the mouse button is held on it. Releasing the mouse on the light
// picture requests a run.
#pragma once

#include <QLabel>
#include <QWidget>

namespace ziglet {

class RunButton : public QWidget {
    Q_OBJECT
public:
    explicit RunButton(QWidget* parent);

    QLabel* normal() const { return normal_; }
    QLabel* light() const { return light_; }
    QLabel* down() const { return down_; }

signals:
    void RunRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* normal_;
    QLabel* light_;
    QLabel* down_;
};

}  // namespace ziglet
