// The game screen and its frames, as a run sees them: what it composes, what
// it is about to change in the back buffer, and what it shows.
#pragma once

#include <QImage>
#include <QRect>
#include <span>

namespace ziglet {

class Screen {
public:
    virtual ~Screen() = default;

    // A frame composition begins and ends; frames are counted from 1 over the
    // whole run. ziglet-run presses and releases its scripted keys and keeps
    // its frame budget here.
    virtual void FrameStarting(long long /*frame*/) {}
    virtual void FrameEnded(long long /*frame*/) {}
    // Does anybody look at this frame? When not, composition may skip copying
    // pixels (the key poll and the frame count stay).
    virtual bool FrameWanted() { return true; }
    // This part of the back buffer (in its own pixels) is about to change:
    // drawing, printing, or a new picture for the whole of it. ziglet-run keeps
    // what a frame it did not compose would have shown there. Told only to a
    // screen that KeepsReplacedPixels, as is the one below.
    virtual void BackBufferChanging(const QRect& /*area*/) {}
    // These pixels of the back buffer, given as offsets y * width + x, are
    // about to change (a thin line). A host that needs no more than the box
    // around them gets it through BackBufferChanging.
    virtual void BackBufferPixelsChanging(std::span<const int> offsets, int width);
    // Does this screen keep the pixels a change replaces (ziglet-run's skipped
    // frame, when its last frame is wanted)? When not, it is told of no
    // change, and a thin line is drawn in one pass, without the list of its
    // pixels.
    virtual bool KeepsReplacedPixels() const { return false; }
    // The composed frame is ready; show it.
    virtual void ShowFrame(const QImage& game) = 0;
    // The main program has finished; frames and events go on.
    virtual void MainFinished() {}
    virtual void ShowGameScreen(bool shown) = 0;
    // The main program's next line, for watching a slowed or paused run; 0
    // when there is nothing to show.
    virtual void ShowLineAhead(int /*line*/) {}
};

}  // namespace ziglet
