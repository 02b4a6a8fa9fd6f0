/*
 * Reads a folder's entry names as raw bytes with opendir and readdir, skips "." and "..", and
 * returns an empty list when the folder cannot be opened.
 */
#include "platform/folder_entries.h"

#include <dirent.h>

namespace ziglet {

std::vector<QByteArray> EntryNamesIn(const QByteArray& nativeFolder) {
    std::vector<QByteArray> names;
    DIR* folder = ::opendir(nativeFolder.constData());
    if (!folder) return names;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    return names;
}

}  // namespace ziglet
