/*
 * Every method moves or clears the one pointer, mostly with std::exchange, so a session ends a
 * lock at most once and a moved-from or taken-over session ends nothing.
 */
#include "ui/workbench_session.h"

#include <utility>

namespace ziglet {

WorkbenchSession& WorkbenchSession::operator=(WorkbenchSession&& other) noexcept {
    if (this != &other) {
        End();
        lock_ = std::exchange(other.lock_, nullptr);
    }
    return *this;
}

void WorkbenchSession::Start(WorkbenchLock& lock) {
    lock_ = &lock;
    lock.setDialogShown(true);
    lock.LockWorkbench();
}

void WorkbenchSession::Mark() {
    if (lock_) lock_->setDialogShown(true);
}

void WorkbenchSession::TakeOver(WorkbenchSession& other) {
    // A session already holding a lock keeps its own, and the other still lets go of its lock.
    if (!lock_) lock_ = other.lock_;
    other.lock_ = nullptr;
}

void WorkbenchSession::End() {
    WorkbenchLock* lock = std::exchange(lock_, nullptr);
    if (!lock) return;
    lock->setDialogShown(false);
    lock->UnlockWorkbench();
}

void WorkbenchSession::EndLocked() {
    if (WorkbenchLock* lock = std::exchange(lock_, nullptr)) lock->setDialogShown(false);
}

}  // namespace ziglet
