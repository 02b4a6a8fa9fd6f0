// The key-code dialog: while it is open, every key pressed in
// the window shows its code, and OK types "нажата клавиша N".
#pragma once

#include "ui/tool_dialog.h"

class QLabel;

namespace ziglet {

class KeyCodeDialog : public ToolDialog {
    Q_OBJECT
public:
    explicit KeyCodeDialog(PanelWindow& window);

    // While the dialog is open, a key pressed shows its code and goes no
    // further: true. The window hands it every key first.
    bool TakeKey(int code);

    // Where the code of the key pressed is shown.
    QLabel* label() const { return label_; }
    GraphicButton* okButton() const { return ok_; }

protected:
    void Opening() override;

private:
    void ShowText(const QString& text);
    void Ok();

    QLabel* label_;
    GraphicButton* ok_;
};

}  // namespace ziglet
