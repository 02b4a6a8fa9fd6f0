// Which of the frames a screen shows go into an animation, and for how long.
// A frame that repeats the last one only lengthens it; one that comes within
// 40 ms of the last one taken waits (at most 25 frames a second), replaced by
// any newer one, and is taken when its time comes or the recording ends, so
// the last state is never lost. Delays are whole centiseconds, each rounded
// from the time since the recording began, so their sum stays true. A screen
// that changes everywhere at every frame would cost megabytes a second: past
// its first megabyte, a recording that knows its size takes frames no faster
// than 270 KB a second pays for, so 30 s stay within 10 MB whatever is shown.
#pragma once

#include <QImage>
#include <functional>

namespace ziglet {

class GifRecording {
public:
    // Gets each frame taken with its delay (1 to 65535 centiseconds), once the
    // delay is known; false when it could not be written.
    using Sink = std::function<bool(const QImage& frame, int centiseconds)>;
    static constexpr double FrameGap = 40;  // milliseconds: 25 frames a second
    static constexpr int LongestDelay = 65535;

    static constexpr double FreeBytes = 1'000'000;
    static constexpr double BytesPerSecond = 270'000;
    // The bytes written so far (none: no bound on the size).
    using Size = std::function<double()>;

    explicit GifRecording(Sink sink, Size size = {})
        : sink_(std::move(sink)), size_(std::move(size)) {}

    // The screen shows `frame` from `ms` on (milliseconds, never going back).
    // False once the sink has failed.
    bool Add(const QImage& frame, double ms);
    // The recording ends at `ms`: the waiting frame is taken, and the last
    // one is given its delay (FrameGap at least). False when the sink failed.
    bool Finish(double ms);
    bool started() const { return !shown_.isNull(); }
    // Frames given to the sink so far.
    int framesWritten() const { return written_; }

private:
    bool Take(const QImage& frame, double ms);
    // When the next frame may be taken.
    double NextTime() const;
    // The frame taken last ends at `ms`: it goes to the sink.
    bool WriteShown(double ms);

    Sink sink_;
    Size size_;
    QImage shown_;  // taken last, its delay not yet known
    double shownAt_ = 0, firstAt_ = 0;
    QImage waiting_;  // newer than shown_, too soon after it
    double waitingAt_ = 0;
    long long centiseconds_ = 0;  // the delays given so far
    int written_ = 0;
    bool failed_ = false;
};

}  // namespace ziglet
