/*
 * A small tool dialog that shows the code of each key the window passes to TakeKey, shrinking the
 * font until the line fits. On OK it types the shown line into the editor.
 */
#include "ui/key_code_dialog.h"

#include <QFontMetrics>
#include <QLabel>

#include "ui/graphic_button.h"
#include "ui/message_panel.h"
#include "ui/panel_window.h"

namespace ziglet {

namespace {

const QString Pressed = QStringLiteral("нажата клавиша");

}  // namespace

KeyCodeDialog::KeyCodeDialog(PanelWindow& window)
    : ToolDialog(window, QRect(123, 153, 538, 176), QStringLiteral("Код клавиши")),
      label_(new QLabel(this)),
      ok_(FaceButton(this, QStringLiteral("ok"), QPoint(192, 120))) {
    label_->setGeometry(50, 54, 445, 31);
    label_->setAlignment(Qt::AlignCenter);
    label_->setFont(MessageFont());
    label_->setStyleSheet(QStringLiteral("color: rgb(60, 50, 90); background: transparent;"));
    connect(ok_, &GraphicButton::MouseUp, this, [this] { Ok(); });
    connect(closeButton(), &GraphicButton::MouseUp, this, [this] { CloseTool(); });
}

bool KeyCodeDialog::TakeKey(int code) {
    // A hidden dialog declines the key, so the key goes on to its usual handling.
    if (!isVisible()) return false;
    ShowText(Pressed + u' ' + QString::number(code));
    return true;
}

void KeyCodeDialog::Opening() {
    ShowText(QStringLiteral("Нажмите желаемую клавишу и узнайте ее код."));
}

void KeyCodeDialog::ShowText(const QString& text) {
    // Where the system has no Arial, a wider face may need a smaller size to fit.
    QFont font = MessageFont();
    // Steps down half a point at a time, and stops at the first size that fits or once the size is
    // 9 points or less.
    while (QFontMetrics(font).horizontalAdvance(text) > label_->width() && font.pointSizeF() > 9)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label_->setFont(font);
    label_->setText(text);
}

void KeyCodeDialog::Ok() {
    // Only after a key has been pressed: the opening prompt lacks the pressed-key phrase, so it is
    // never typed.
    if (label_->text().contains(Pressed))
        window_.InsertIntoEditor(label_->text() + QStringLiteral("\r\n"));
    CloseTool();
}

}  // namespace ziglet
