// Program files: 8-bit text with CR LF line breaks, at most 65000 bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace ziglet {

constexpr qint64 ProgramFileLimit = 65000;

// The editor text of a file's bytes: a line ends at CR (an LF right after it
// is skipped) or at a lone LF, the line ending of this platform's own text
// files. Lines are joined with CR LF, with no break after the last one. Bytes
// that are valid UTF-8 with at least one non-ASCII character are read as
// UTF-8, anything else as Windows-1251.
QString DecodeProgramBytes(const QByteArray& bytes);

// The bytes a save writes: the editor text less one final CR LF (when the
// text is longer than two characters), then CR LF, in Windows-1251.
QByteArray EncodeProgramText(const QString& editorText);

enum class ReadResult { Ok, Missing, TooLarge, Unreadable };
// Only a regular file is read; a FIFO, a device or a folder is Unreadable.
ReadResult ReadProgramFile(const QString& path, QString& editorText);

}  // namespace ziglet
