// Writing a file that other people's files may stand in for: a name in a
// shared folder can be a symbolic link to someone's work, a FIFO that blocks
// whoever opens it, or the very file a run was read from.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/file_identity.h"

namespace ziglet {

enum class ReplaceResult {
    Replaced,   // the file now holds the bytes
    LeftAlone,  // the name is not a plain file (or is `spared`): nothing was opened or written
    Failed,     // writing failed; the old file, if any, is as it was
};

// Gives the file at `path` these bytes when the name is free or a regular
// file that is not `spared`. The bytes go to a new file beside it, which then
// takes the name, so a failed write never leaves half a file, and a symbolic
// link is never followed (a link that appears meanwhile is itself replaced).
ReplaceResult ReplaceRegularFile(const QString& path, const QByteArray& bytes,
                                 const std::optional<FileIdentity>& spared = std::nullopt);

}  // namespace ziglet
