// The load pass: the editor text becomes the program model before every run.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/machine.h"

namespace ziglet {

// Writes backup.txt, normalises the editor text into the
// program lines and runs the declaration, event and label passes, stopping at
// the first that reports an error (m.program.loadFailed).
void LoadProgram(Machine& m);

// Trimmed, with every tab deleted (nothing takes its place).
QString RemoveTabs(const QString& text);
// Lower case as the program lines are compared, Ё included.
QString LowerProgramText(const QString& text);
// Editor lines 1..lineCount as typed, each with CR LF, into backup.txt; not
// when they are more than a program file may hold, since Восстановить could
// not read them back.
void WriteBackup(Machine& m, int lineCount);
// Those lines' bytes, Windows-1251.
QByteArray BackupBytes(const QString& editorText, int lineCount);
// Whether the editor text, written as a file, opens again: at most 65000 bytes.
bool FitsInAProgramFile(const QString& editorText);

// "Ошибка в строке N." + CR LF + text; the caret to line N; the load fails.
void ReportLoadError(Machine& m, int line, const QString& text);

}  // namespace ziglet
