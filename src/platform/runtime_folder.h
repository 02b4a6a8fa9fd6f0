// The per-user runtime folder (XDG_RUNTIME_DIR) that Qt expects: a service, a
// cron job or root often has none, and Qt then warns on standard error at
// start-up. A process that prints on standard error for others to read sets
// up a private one first.
#pragma once

#include <QTemporaryDir>
#include <memory>

namespace ziglet {

// When XDG_RUNTIME_DIR is unset or not a folder of this user with mode 0700
// (what Qt accepts without a warning), points it at a new folder of mode
// 0700 in the temporary folder. Call before the application object is made;
// the folder is removed with the returned object (null when nothing was made,
// or the folder could not be made: Qt then says so itself).
std::unique_ptr<QTemporaryDir> EnsurePrivateRuntimeFolder();

}  // namespace ziglet
