// A folder's entries by their names as the system's bytes: a name that is not
// valid UTF-8 would not survive Qt's decoding.
#pragma once

#include <QByteArray>
#include <vector>

namespace ziglet {

// The names in the folder at these bytes, "." and ".." left out, in no set
// order. Empty when it cannot be read.
std::vector<QByteArray> EntryNamesIn(const QByteArray& nativeFolder);

}  // namespace ziglet
