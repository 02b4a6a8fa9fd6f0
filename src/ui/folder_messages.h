// What the workbench says when it cannot make a folder or copy files: never
// that a folder was made when it was not.
#pragma once

#include <QString>

namespace ziglet {

// Makes `path` with its missing parents; true when it is a folder afterwards.
bool MakeFolder(const QString& path);

// "Не могу создать папку NAME." and where writing is needed.
QString FolderNotMadeMessage(const QString& name, const QString& parent);

// Files of the shipped content that could not be copied into `folder`.
QString FilesNotCopiedMessage(const QString& folder);

}  // namespace ziglet
