// The window's event loop and clock, as a run sees them: where it processes
// input, reads the time and waits.
#pragma once

namespace ziglet {

class EventLoop {
public:
    virtual ~EventLoop() = default;

    // Process the window's pending events once; handlers may re-enter the
    // machine (keys, the close button, Esc).
    virtual void ProcessMessages() = 0;
    // The same, `times` times over (the per-line delays). A host without a
    // window may skip the hundred calls that would each do nothing.
    virtual void ProcessMessagesRepeatedly(int times) {
        for (int i = 0; i < times; ++i) ProcessMessages();
    }
    // Is user input waiting to be processed?
    virtual bool InputWaiting() = 0;
    // Milliseconds since some fixed moment.
    virtual double TickCount() = 0;
    // Wait, without burning the processor, until an event has been processed
    // or TickCount() has passed the deadline. Callers loop until their own
    // condition holds. The frame pacing and "пауза" wait here.
    virtual void WaitUntil(double deadline) = 0;
    // A line is about to run, in the main program or an event body. ziglet-run
    // keeps its time budget here (a runaway event composes no frames).
    virtual void LineStarting() {}
    // A picture or sound file has just been looked up and read, which can take
    // a good part of a second: ziglet-run keeps its time budget here too.
    virtual void ResourceRead() {}
};

}  // namespace ziglet
