#include "ui/key_code_dialog.h"

#include <QFontMetrics>
#include <QLabel>

#include "ui/graphic_button.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"

namespace ziglet {

namespace {

const QString Pressed = QStringLiteral("нажата клавиша");

}  // namespace

KeyCodeDialog::KeyCodeDialog(MainWindow& window)
    : ToolDialog(window, QRect(123, 153, 538, 176), QStringLiteral("Код клавиши")),
      label_(new QLabel(this)),
      ok_(FaceButton(this, QStringLiteral("ok"), QPoint(192, 120))) {
    label_->setGeometry(50, 54, 445, 31);
    label_->setAlignment(Qt::AlignCenter);
    label_->setFont(MessageFont());
    label_->setStyleSheet(QStringLiteral("color: rgb(60, 50, 90); background: transparent;"));
    // The window hands every key to this dialog first while it is open.
    window.keyCodeListener = [this](int code) {
        if (!isVisible()) return false;
        ShowText(Pressed + u' ' + QString::number(code));
        return true;
    };
    connect(ok_, &GraphicButton::MouseUp, this, [this] { Ok(); });
    connect(closeButton(), &GraphicButton::MouseUp, this, [this] { CloseTool(); });
}

void KeyCodeDialog::Opening() {
    ShowText(QStringLiteral("Нажмите желаемую клавишу и узнайте ее код."));
}

void KeyCodeDialog::ShowText(const QString& text) {
    // Where the system has no Arial, a wider face may need a smaller size to fit.
    QFont font = MessageFont();
    while (QFontMetrics(font).horizontalAdvance(text) > label_->width() && font.pointSizeF() > 9)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label_->setFont(font);
    label_->setText(text);
}

void KeyCodeDialog::Ok() {
    if (label_->text().contains(Pressed))
        window_.InsertIntoEditor(label_->text() + QStringLiteral("\r\n"));
    CloseTool();
}

}  // namespace ziglet
