// The one-step undo: the editor's last two texts. Undo puts the previous text
// back, which is itself a change, so a second undo returns to where the first
// one started.
#pragma once

#include <QString>

namespace ziglet {

class TextService {
public:
    // After a load, a clear or the start: nothing to undo.
    void ResetUndo(const QString& editorText) { currentText = previousText = editorText; }
    // Every change of the editor's text, typed or made by the workbench.
    void Changed(const QString& editorText) {
        previousText = currentText;
        currentText = editorText;
    }

    QString currentText;
    QString previousText;
};

}  // namespace ziglet
