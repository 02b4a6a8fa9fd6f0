// A picture or text label that acts on a click: a press and a release of the
// left button inside it, as the workbench's picture boxes do.
#pragma once

#include <QLabel>

namespace ziglet {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ziglet
