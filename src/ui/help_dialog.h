// The help dialog: a short reference of the commands. It has no
// close button; OK closes it.
#pragma once

#include "ui/tool_dialog.h"

class QPlainTextEdit;

namespace ziglet {

class HelpDialog : public ToolDialog {
    Q_OBJECT
public:
    explicit HelpDialog(PanelWindow& window);

    // The reference text.
    QPlainTextEdit* text() const { return text_; }
    GraphicButton* okButton() const { return ok_; }

protected:
    void Opening() override;

private:
    QPlainTextEdit* text_;
    GraphicButton* ok_;
};

}  // namespace ziglet
