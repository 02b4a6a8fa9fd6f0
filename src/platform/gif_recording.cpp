#include "platform/gif_recording.h"

#include <algorithm>
#include <cmath>

namespace ziglet {

bool GifRecording::Add(const QImage& frame, double ms) {
    if (failed_) return false;
    if (shown_.isNull()) {
        shown_ = frame;
        shownAt_ = firstAt_ = ms;
        return true;
    }
    // The waiting frame's time has come before this one's.
    if (!waiting_.isNull() && ms >= NextTime()) {
        if (!Take(std::exchange(waiting_, QImage()), std::max(waitingAt_, NextTime())))
            return false;
    }
    if (frame == (waiting_.isNull() ? shown_ : waiting_)) return true;
    if (ms >= NextTime()) return Take(frame, ms);
    waiting_ = frame;
    waitingAt_ = ms;
    return true;
}

bool GifRecording::Finish(double ms) {
    if (failed_ || shown_.isNull()) return false;
    // The last state is taken however far the size's bound would put it off.
    if (!waiting_.isNull() &&
        !Take(std::exchange(waiting_, QImage()), std::max(waitingAt_, shownAt_ + FrameGap)))
        return false;
    return WriteShown(std::max(ms, shownAt_ + FrameGap));
}

double GifRecording::NextTime() const {
    const double paid = size_ ? firstAt_ + (size_() - FreeBytes) / BytesPerSecond * 1000 : 0;
    return std::max(shownAt_ + FrameGap, paid);
}

bool GifRecording::Take(const QImage& frame, double ms) {
    // Back to what the last frame showed: it only lasts longer.
    if (frame == shown_) return true;
    if (!WriteShown(ms)) return false;
    shown_ = frame;
    shownAt_ = ms;
    return true;
}

bool GifRecording::WriteShown(double ms) {
    const long long end = std::llround((ms - firstAt_) / 10);
    long long delay = std::max(1LL, end - centiseconds_);
    centiseconds_ += delay;
    // Longer than a GIF delay can say: the frame is given again for the rest.
    for (; delay > 0 && !failed_; ++written_) {
        const int part = int(std::min<long long>(delay, LongestDelay));
        failed_ = !sink_(shown_, part);
        delay -= part;
    }
    return !failed_;
}

}  // namespace ziglet
