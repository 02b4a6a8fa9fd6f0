/*
 * Converts between 1-based line numbers and offsets in editor text whose lines end in CR LF.
 * LineStart walks the breaks one by one, and the line reader and the caret mover build on it.
 */
#include "core/editor_lines.h"

namespace ziglet {

namespace {

// Start offset of line k (1-based), or -1.
int LineStart(const QString& text, int k) {
    int start = 0;
    for (int line = 1; line < k; ++line) {
        const qsizetype br = text.indexOf(QStringLiteral("\r\n"), start);
        if (br < 0) return -1;
        start = int(br) + 2;
    }
    return start;
}

}  // namespace

int EditorLineCount(const QString& text) {
    // A trailing CR LF adds an empty last line, and empty text counts as one line.
    return int(text.count(QStringLiteral("\r\n"))) + 1;
}

int EditorLineOfOffset(const QString& text, int offset) {
    if (offset < 0) offset = 0;
    if (offset > text.size()) offset = int(text.size());
    return int(QStringView(text).left(offset).count(QStringLiteral("\r\n"))) + 1;
}

EditorLine ReadEditorLine(const QString& text, int k) {
    if (k < 1) return {};
    const int start = LineStart(text, k);
    if (start < 0) return {};
    qsizetype end = text.indexOf(QStringLiteral("\r\n"), start);
    if (end < 0) end = text.size();
    // An empty line gives the same result as a line that does not exist.
    if (end == start) return {};
    return {start, int(end - start), text.mid(start, end - start)};
}

EditorLine ReadEditorLine(Editor& editor, int k) {
    return ReadEditorLine(editor.EditorText(), k);
}

void MoveCaretToLine(Editor& editor, int n) {
    const int start = LineStart(editor.EditorText(), n);
    // A line past the end puts the caret at offset 0.
    editor.SetEditorCaret(start < 0 ? 0 : start);
}

}  // namespace ziglet
