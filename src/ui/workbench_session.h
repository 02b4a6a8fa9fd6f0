// The workbench's modal lock as a dialog holds it. A session marks a dialog
// shown and then locks the workbench when it starts; it clears the mark and
// then unlocks when it ends, once, however it ends. A panel keeps its session
// from its showing to its closing, across turns of the event loop.
#pragma once

namespace ziglet {

// What a session locks: the window's mark of a dialog shown, and its controls.
// The mark and the lock are one switch each, not counts: whoever ends last
// decides, as when a message's OK unlocks beneath a dialog still shown.
class WorkbenchLock {
public:
    // A dialog or a message is shown: the palette and the tools insert nothing.
    virtual bool dialogShown() const = 0;
    // Enables the workbench, whoever locked it.
    virtual void UnlockWorkbench() = 0;

protected:
    ~WorkbenchLock() = default;

private:
    // Only sessions lock and mark, so that each lock has its end.
    friend class WorkbenchSession;
    virtual void LockWorkbench() = 0;
    virtual void setDialogShown(bool shown) = 0;
};

class WorkbenchSession {
public:
    // No session: nothing to end.
    WorkbenchSession() = default;
    // Marks a dialog shown, then locks.
    explicit WorkbenchSession(WorkbenchLock& lock) { Start(lock); }
    WorkbenchSession(WorkbenchSession&& other) noexcept : lock_(other.lock_) {
        other.lock_ = nullptr;
    }
    // Ends this session first, then takes the other's over.
    WorkbenchSession& operator=(WorkbenchSession&& other) noexcept;
    WorkbenchSession(const WorkbenchSession&) = delete;
    WorkbenchSession& operator=(const WorkbenchSession&) = delete;
    ~WorkbenchSession() { End(); }

    bool active() const { return lock_ != nullptr; }

    // Marks, then locks. A session already running does both again and still
    // ends once: a panel closed beneath it may have unlocked meanwhile.
    void Start(WorkbenchLock& lock);
    // Marks again without locking: a dialog that carries the session on.
    void Mark();
    // This session carries the other's on: one lock, so one end, this one's.
    void TakeOver(WorkbenchSession& other);
    // Clears the mark, then unlocks. The first end counts; later ones do nothing.
    void End();
    // Clears the mark and leaves the workbench locked: for a dialog beneath
    // that still holds the lock, or a window that is closing.
    void EndLocked();

private:
    WorkbenchLock* lock_ = nullptr;
};

}  // namespace ziglet
