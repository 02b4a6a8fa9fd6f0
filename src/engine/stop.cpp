#include "engine/stop.h"

#include "engine/editor_lines.h"
#include "engine/numbers.h"
#include "engine/text.h"

namespace ziglet {

namespace {

// Puts the caret back where the user left it, allowing for what normalisation
// did to the line (blanks collapsed, trailing blanks dropped).
void PlaceCaret(Machine& m) {
    if (m.workbench.CaretToEndAfterRun()) {
        MoveCaretToLine(m.editor, EditorLineCount(m.editor.EditorText()));
        return;
    }
    const CaretRecord& caret = m.caret;
    MoveCaretToLine(m.editor, caret.line);
    const int s = m.editor.EditorCaret();
    const QString r = ReadEditorLine(m.editor, caret.line).text;
    const int c = caret.column;
    const QString& old = caret.lineText;
    if (c == 0) return;
    if (c == -1) {
        m.editor.SetEditorCaret(0);
    } else if (c == old.size()) {
        m.editor.SetEditorCaret(s + int(r.size()));
    } else if (c > 0 && c < old.size()) {
        const QString tail = old.mid(c - 1);  // begins with the character before the caret
        if (r.indexOf(tail) + 1 == c) {
            m.editor.SetEditorCaret(s + c);
        } else if (old.size() / 2 > c) {
            m.editor.SetEditorCaret(s + int(r.indexOf(CollapseBlanks(tail)) + 1));
        } else {
            m.editor.SetEditorCaret(s + int(CollapseBlanks(old.left(c)).size()));
        }
    }
}

}  // namespace

QString LineMessage(int line, const QString& text) {
    return QStringLiteral("Ошибка в строке") + NumberText(line) + u'.' + CrLf + text;
}

void ReportRunError(Machine& m, const QString& text) {
    m.pace.endedInError = true;
    m.speaker.ShowMessage(LineMessage(m.run.currentLine, text));
    StopRun(m);
}

void ReportStandaloneError(Machine& m, const QString& text) {
    m.pace.endedInError = true;
    m.speaker.ShowMessage(text);
    StopRun(m);
}

void ReportGivingUp(Machine& m) {
    const int line = m.run.currentLine;
    const bool known = line >= 1 && line <= m.LineCount();
    m.speaker.RunGaveUp(line, known ? TrimBlanks(ReadEditorLine(m.editor, line).text) : QString());
}

void StopRun(Machine& m) {
    // Every path that ends a run comes here, and more than one may come for
    // the same run: the first ends it, the others find nothing to end.
    // Whoever stops a run may clear `running` first; the screen says it was on.
    if (!m.run.running && !m.run.screenReady && !m.run.mainStarted) return;
    m.run.screenReady = false;
    m.run.running = false;
    m.run.mainStarted = false;
    m.sprites.clear();
    m.images.Clear();  // shown pixels stay with whoever still holds them
    m.sounds.Clear();  // and a playing sound with the player
    PlaceCaret(m);
    m.screen.ShowGameScreen(false);
    m.workbench.UnlockWorkbench();
    m.editor.FocusEditor();
    m.workbench.AfterStop();
}

}  // namespace ziglet
