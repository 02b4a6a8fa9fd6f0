/*
 * Saves the caret's line, column and line text before a run, and afterwards finds the same spot in
 * the line that the run may have reformatted.
 */
#include "ui/caret_record.h"

#include "core/editor_lines.h"
#include "core/text.h"

namespace ziglet {

// The column is how far the caret moved back to its line's start: a caret at offset 25 on a line
// that starts at 20 gives 5.
CaretRecord RecordCaret(Editor& editor) {
    const QString text = editor.EditorText();
    const int offset = editor.EditorCaret();
    CaretRecord caret;
    caret.line = EditorLineOfOffset(text, offset);
    caret.lineText = ReadEditorLine(text, caret.line).text;
    MoveCaretToLine(editor, caret.line);
    caret.column = offset - editor.EditorCaret();
    return caret;
}

void RestoreCaret(Editor& editor, const CaretRecord& caret, bool toLastLine) {
    if (toLastLine) {
        MoveCaretToLine(editor, EditorLineCount(editor.EditorText()));
        return;
    }
    MoveCaretToLine(editor, caret.line);
    const int s = editor.EditorCaret();
    const QString r = ReadEditorLine(editor, caret.line).text;
    const int c = caret.column;
    const QString& old = caret.lineText;
    if (c == 0) return;
    if (c == -1) {
        editor.SetEditorCaret(0);
    } else if (c == old.size()) {
        // A caret at the old line's end goes to the new line's end, however much the line shrank.
        editor.SetEditorCaret(s + int(r.size()));
    } else if (c > 0 && c < old.size()) {
        const QString tail = old.mid(c - 1);  // begins with the character before the caret
        if (r.indexOf(tail) + 1 == c) {
            editor.SetEditorCaret(s + c);
        } else if (old.size() / 2 > c) {
            editor.SetEditorCaret(s + int(r.indexOf(CollapseBlanks(tail)) + 1));
        } else {
            editor.SetEditorCaret(s + int(CollapseBlanks(old.left(c)).size()));
        }
    }
}

}  // namespace ziglet
