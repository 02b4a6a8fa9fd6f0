// A dialog of the workbench: a panel inside the main window, hidden until it is
// opened, then shown above everything, the game screen included. None blocks
// the code that opens it.
#pragma once

#include <QWidget>

namespace ziglet {

class GraphicButton;

class DialogPanel : public QWidget {
    Q_OBJECT
public:
    // The panel is placed at `place` within the window and starts hidden.
    DialogPanel(QWidget* window, const QRect& place);

    // Shows the panel at its place above everything.
    void Open();
    // A title drawn along the panel's top edge; empty for none.
    void setTitle(const QString& title);
    // The 19×19 close button at the panel's top right corner (510,3), made on request.
    GraphicButton* closeButton();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect place_;
    QString title_;
    GraphicButton* close_ = nullptr;
};

}  // namespace ziglet
