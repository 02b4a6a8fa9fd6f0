// The game screen: covers the window during a run and shows the frames
// the engine composes; its close button stops the run, the button
// beside it saves a snapshot of the screen and the next one records an
// animation; the watching controls lie beside those, and the next line's strip over the bottom (or
// top) of the frame.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "ui/line_strip.h"

namespace ziglet {

class GraphicButton;

class GameScreen : public QWidget {
    Q_OBJECT
public:
    explicit GameScreen(QWidget* window);

    // The screen shows this image from now on; it must outlive the screen. It
    // is painted at the next display refresh: a run at full speed composes
    // thousands of frames a second, and painting each and sending it to the
    // display server would cost far more than composing it. A frame composed
    // while one waits replaces it (the image is composed in place). Only
    // `changed` is painted again, or everything waiting when several frames
    // came between two paints; another image is painted whole.
    void ShowImage(const QImage* image, const QRect& changed);
    void ShowImage(const QImage* image) { ShowImage(image, rect()); }
    // Called before every paint: a frame left waiting is composed into the
    // image only now, when it is about to be seen.
    std::function<void()> composeWaitingFrame;
    // Called at every paint with the frame it shows (an animation records it).
    std::function<void(const QImage&)> framePainted;
    // Paints since the screen was made, and the last one's area, for tests.
    int paintCount() const { return paints_; }
    QRect lastPaintedArea() const { return lastPainted_; }
    // Sized to the game screen at the window's top-left corner, the close button in its corner.
    void Prepare(int width, int height);
    // The controls for the speed, left of the record button.
    void setSpeedControl(QWidget* control) { speedControl_ = control; }
    // The buttons of the panels for watching, left of the speeds.
    void setWatchControl(QWidget* control) { watchControl_ = control; }
    // The main program's next line in the strip; 0 hides the strip.
    void ShowLineStrip(int line, const QString& text);
    // "12: вперед 100", or empty while the strip is hidden.
    QString lineStripText() const;
    // The strip's edge of the screen, for the boxes of what the run shows.
    void PlaceLineStrip(const QList<QRect>& shown);
    StripEdge lineStripEdge() const { return stripEdge_; }
    GraphicButton* exitButton() const { return exit_; }
    GraphicButton* snapshotButton() const { return snapshot_; }
    GraphicButton* recordButton() const { return record_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* image_ = nullptr;
    QElapsedTimer sincePaint_;
    QTimer paintLater_;
    QRect waiting_;  // changed since the last paint
    int paints_ = 0;
    QRect lastPainted_;
    GraphicButton* exit_;
    GraphicButton* snapshot_;
    GraphicButton* record_;
    QWidget* speedControl_ = nullptr;
    QWidget* watchControl_ = nullptr;
    int stripLine_ = 0;
    QString stripText_;
    StripEdge stripEdge_ = StripEdge::Bottom;
};

}  // namespace ziglet
