// Pictures brought into a library folder from elsewhere (dropped on the
// library): bmp, gif and jpg are copied as they are, any other picture Qt
// reads (png, webp …) is converted to bmp, transparent pixels black. A name
// already taken gets a number; the copy appears whole or not at all.
#pragma once

#include <QString>

namespace ziglet {

enum class PictureImport { Copied, NotAPicture, NotWritten };

// `savedName` is the new file's name in `folder` when Copied.
PictureImport ImportPicture(const QString& source, const QString& folder, QString& savedName);

// "кот.bmp", then "кот2.bmp", "кот3.bmp" … : the first name no entry of the
// folder has, letter case aside.
QString FreeName(const QString& folder, const QString& stem, const QString& extension);

}  // namespace ziglet
