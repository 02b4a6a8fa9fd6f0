// The message panel picDlgMessage: the one way the system talks to the user.
#pragma once

#include "ui/dialog_panel.h"

class QLabel;

namespace ziglet {

class MessagePanel : public DialogPanel {
    Q_OBJECT
public:
    explicit MessagePanel(QWidget* window);

    // CR LF inside the text starts a new line.
    void setText(const QString& text);
    QString text() const;
    GraphicButton* okButton() const { return ok_; }

private:
    QLabel* label_;
    GraphicButton* ok_;
};

}  // namespace ziglet
