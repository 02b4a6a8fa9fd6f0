// "Сетка": lines over the game screen every 50 pixels, numbered every 100 as
// the language counts (x from the left, y from the top, as "место" takes
// them), and where the mouse is: "x = 120, y = 340". A click copies
// "место 120, 340" for the editor. Painted over the frame, never into it.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

namespace ziglet {

class GridOverlay : public QWidget {
    Q_OBJECT
public:
    explicit GridOverlay(QWidget* parent);

    // "x = 120, y = 340" for the mouse, empty when it is off the screen.
    QString readout() const;
    // The command a click copies: "место 120, 340".
    static QString PlaceCommand(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The readout, or what the last click copied.
    QString Shown() const { return copied_.isEmpty() ? readout() : copied_; }
    QRect ReadoutBox(const QString& text) const;
    QPoint mouse_{-1, -1};
    QString copied_;  // the command the last click copied, shown until the mouse moves
};

}  // namespace ziglet
