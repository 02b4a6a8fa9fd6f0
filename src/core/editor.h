// The program's editor, as the load pass and the messages see it: text with
// CR LF line breaks and offsets counted in it.
#pragma once

#include <QString>

namespace ziglet {

class Editor {
public:
    virtual ~Editor() = default;

    virtual QString EditorText() = 0;
    virtual void SetEditorText(const QString& text) = 0;  // an edit like any other
    virtual int EditorCaret() = 0;
    virtual void SetEditorCaret(int offset) = 0;
    virtual bool TextModified() = 0;
    virtual void SetTextModified(bool modified) = 0;
    // Give the editor the focus after a run (when it is enabled).
    virtual void FocusEditor() {}
};

}  // namespace ziglet
