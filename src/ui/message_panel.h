// The message panel: the one way the system talks to the user.
#pragma once

#include <QFont>

#include "ui/dialog_panel.h"

class QLabel;

namespace ziglet {

// The font of messages and questions: "Arial" 14.25 point or its nearest kin.
QFont MessageFont();
// A label's text with CR LF line breaks, shown on separate lines.
void SetCrLfText(QLabel* label, const QString& text);
QString CrLfText(const QLabel* label);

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
