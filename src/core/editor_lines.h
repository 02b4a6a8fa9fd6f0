// The editor seen as numbered lines. The host hands over its text with CR LF
// breaks and offsets counted in that text; lines are found here, the same way
// for every host.
#pragma once

#include <QString>

#include "core/editor.h"

namespace ziglet {

struct EditorLine {
    int start = 0;
    int length = 0;
    QString text;
};

// An empty editor has one line; a text ending in a line break has an empty last line.
int EditorLineCount(const QString& text);
// The 1-based line holding a character offset.
int EditorLineOfOffset(const QString& text, int offset);
// Line k (1-based); {0, 0, ""} for a line that does not exist or is empty.
EditorLine ReadEditorLine(const QString& text, int k);
EditorLine ReadEditorLine(Editor& editor, int k);
// Puts the caret at the first character of line n.
void MoveCaretToLine(Editor& editor, int n);

}  // namespace ziglet
