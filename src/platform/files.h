// Resource files beside the program: pictures, backgrounds and sounds.
// Programs name them in lower case and the folders were made on systems that
// ignore case, so here a name that is missing as written is looked up again
// without regard to case ("звуки" finds "Звуки", "кот.bmp" finds "Кот.BMP").
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace ziglet {

inline const QString PicturesFolder = QStringLiteral("Картинки");
inline const QString BackgroundsFolder = QStringLiteral("Фоны");
inline const QString SoundsFolder = QStringLiteral("Звуки");

enum class EntryKind { File, Folder };

// The path of the entry called `name` in `folder`: the exact spelling when it
// exists, otherwise the first entry in name order that equals it regardless of
// case (Cyrillic too). Empty when there is none. A file is a regular file,
// links followed: a FIFO, a device or a link to one is no file.
QString FindEntry(const QString& folder, const QString& name, EntryKind kind);

// The names of the regular files in `folder` (links followed), sorted by `sort`.
QStringList RegularFileNames(const QString& folder, QDir::SortFlags sort);

// A name that stays inside its folder: not empty, no "/" or "\", not "." or
// ".." (two dots inside a name, as in "кот..bmp", are only part of it).
bool IsPlainFileName(const QString& name);

// The path a program's file name stands for: programFolder/folder/name, as written.
QString ResourcePath(const QString& programFolder, const QString& folder, const QString& name);

// The existing file that ResourcePath stands for, folder and name looked up
// regardless of case. Empty when it is missing or the name is not plain.
QString FindResourceFile(const QString& programFolder, const QString& folder, const QString& name);

// The same for a path made by ResourcePath.
QString FindResourcePath(const QString& resourcePath);

}  // namespace ziglet
