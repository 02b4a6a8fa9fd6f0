#include "program/load.h"

#include "core/editor_lines.h"
#include "core/stop.h"
#include "core/text.h"
#include "platform/codepage.h"
#include "platform/program_file.h"
#include "platform/replace_file.h"
#include "program/allowed_words.h"
#include "program/declarations.h"
#include "program/events_labels.h"
#include "program/statements.h"

namespace ziglet {

QString RemoveTabs(const QString& text) {
    QString t = TrimBlanks(text);
    t.remove(u'\t');
    return t;
}

QString LowerProgramText(const QString& text) {
    return text.toLower();
}

QByteArray BackupBytes(const QString& text, int lineCount) {
    // One walk along the text: finding each line from the start again would
    // take the square of the line count.
    QByteArray bytes;
    qsizetype start = 0;  // -1 past the last line
    for (int k = 1; k <= lineCount; ++k) {
        const qsizetype end = start < 0 ? -1 : text.indexOf(CrLf, start);
        const QString line =
            start < 0 ? QString() : text.mid(start, (end < 0 ? text.size() : end) - start);
        bytes += EncodeCp1251(line + CrLf);
        start = end < 0 ? -1 : end + 2;
    }
    return bytes;
}

bool FitsInAProgramFile(const QString& editorText) {
    return BackupBytes(editorText, EditorLineCount(editorText)).size() <= ProgramFileLimit;
}

void WriteBackup(Machine& m, int lineCount) {
    const QByteArray bytes = BackupBytes(m.editor.EditorText(), lineCount);
    // A backup that Восстановить could not read back is never written.
    if (bytes.size() > ProgramFileLimit) return;
    // A failure to write is ignored: the run goes on without a backup. So is a
    // backup.txt that is no plain file (a link, a FIFO) or is the program's own file.
    ReplaceRegularFile(m.workbench.ProgramFolder() + QStringLiteral("/backup.txt"), bytes,
                       m.workbench.ProgramFile());
}

void ReportLoadError(Machine& m, int line, const QString& text) {
    m.speaker.ShowMessage(LineMessage(line, text));
    MoveCaretToLine(m.editor, line);
    m.program.loadFailed = true;
    m.program.loadFailedLine = line;
}

void LoadProgram(Machine& m) {
    QString text = m.editor.EditorText();

    int lineCount = EditorLineCount(text);
    if (m.rules.writesBackup) WriteBackup(m, lineCount);
    const bool wasModified = m.editor.TextModified();
    m.program.loadFailed = false;
    m.program.loadFailedLine = 0;

    // A program always ends with an empty line.
    if (!TrimBlanks(ReadEditorLine(text, lineCount).text).isEmpty()) {
        text += CrLf;
        ++lineCount;
    }

    QString kept;
    kept.reserve(text.size());
    m.program.lines.assign(1, QString());
    m.program.lines.reserve(lineCount + 1);
    qsizetype start = 0;
    for (int k = 1; k <= lineCount; ++k) {
        qsizetype end = text.indexOf(CrLf, start);
        if (end < 0) end = text.size();
        const QString line = CollapseBlanks(text.mid(start, end - start));
        if (k > 1) kept += CrLf;
        kept += line;
        m.program.lines.push_back(LowerProgramText(TrimBlanks(RemoveTabs(line))));
        start = end + 2;
    }
    if (kept != m.editor.EditorText()) {
        m.editor.SetEditorText(kept);
        // Normalisation alone never marks the program as changed.
        if (!wasModified) m.editor.SetTextModified(false);
    }

    DeclareVariables(m);
    if (m.program.loadFailed) return;
    DeclarePictures(m);
    if (m.program.loadFailed) return;
    CollectEvents(m);
    if (m.program.loadFailed) return;
    CollectLabels(m);
    if (m.program.loadFailed) return;
    MakeStatementTable(m);
    CheckAllowedWords(m);
}

}  // namespace ziglet
