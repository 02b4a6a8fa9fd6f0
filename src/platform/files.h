// Resource files beside the program: pictures, backgrounds and sounds.
// Programs name them in lower case and the folders were made on systems that
// ignore case, so here a name that is missing as written is looked up again
// without regard to case ("звуки" finds "Звуки", "кот.bmp" finds "Кот.BMP").
#pragma once

#include <QImage>
#include <QString>

namespace ziglet {

inline const QString PicturesFolder = QStringLiteral("Картинки");
inline const QString BackgroundsFolder = QStringLiteral("Фоны");
inline const QString SoundsFolder = QStringLiteral("Звуки");

enum class EntryKind { File, Folder };

// The path of the entry called `name` in `folder`: the exact spelling when it
// exists, otherwise the first entry in name order that equals it regardless of
// case (Cyrillic too). Empty when there is none.
QString FindEntry(const QString& folder, const QString& name, EntryKind kind);

// A name that stays inside its folder: not empty, no "/", "\" or "..".
bool IsPlainFileName(const QString& name);

// The path a program's file name stands for: programFolder/folder/name, as written.
QString ResourcePath(const QString& programFolder, const QString& folder, const QString& name);

// The existing file that ResourcePath stands for, folder and name looked up
// regardless of case. Empty when it is missing or the name is not plain.
QString FindResourceFile(const QString& programFolder, const QString& folder, const QString& name);

// The same for a path made by ResourcePath.
QString FindResourcePath(const QString& resourcePath);

// Images far larger than any screen are refused rather than decoded.
constexpr qint64 MaxImagePixels = 4096LL * 4096;

// A bmp, gif or jpg file (recognised by its content) as a 32-bit image without
// alpha; transparent pixels become black, the colour that sprites leave out.
// A null image when the file cannot be read or decoded, or is too large.
QImage ReadImageFile(const QString& path);

// ReadImageFile of FindResourceFile: null when the file is missing or unusable.
QImage ReadResourceImage(const QString& programFolder, const QString& folder, const QString& name);

}  // namespace ziglet
