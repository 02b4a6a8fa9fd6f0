// The game screen picGame: covers the window during a run and shows the frames
// the engine composes; its close button gbtnExit stops the run, the button
// beside it saves a snapshot of the screen.
#pragma once

#include <QImage>
#include <QWidget>

namespace ziglet {

class GraphicButton;

class GameScreen : public QWidget {
    Q_OBJECT
public:
    explicit GameScreen(QWidget* window);

    // The screen shows this image from now on; it must outlive the screen.
    void ShowImage(const QImage* image);
    // Sized to the game screen at the window's top-left corner, the close button in its corner.
    void Prepare(int width, int height);
    GraphicButton* exitButton() const { return exit_; }
    GraphicButton* snapshotButton() const { return snapshot_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* image_ = nullptr;
    GraphicButton* exit_;
    GraphicButton* snapshot_;
};

}  // namespace ziglet
