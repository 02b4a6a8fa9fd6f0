/*
 * A tool dialog that shows the help text read-only, in the editor font with no wrapping, so the
 * text's own line breaks and indents hold. Releasing the OK button finishes the dialog.
 */
#include "ui/help_dialog.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include "ui/graphic_button.h"
#include "ui/help_text.h"
#include "ui/panel_window.h"
#include "ui/ui_fonts.h"

namespace ziglet {

HelpDialog::HelpDialog(PanelWindow& window)
    : ToolDialog(window, QRect(123, 87, 538, 468), QStringLiteral("Справка")),
      text_(new QPlainTextEdit(this)),
      ok_(FaceButton(this, QStringLiteral("ok"), QPoint(196, 406))) {
    text_->setGeometry(24, 38, 489, 355);
    setFocusProxy(text_);
    text_->setReadOnly(true);
    // With no wrapping, the blanks that line up the examples are kept, and long lines scroll
    // sideways.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->setFont(EditorFont());
    text_->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: rgb(236, 236, 236); color: rgb(60, 60, 80);"
                       " border: 1px solid rgb(200, 120, 60); }"));
    connect(ok_, &GraphicButton::MouseUp, this, [this] { Finish(); });
}

void HelpDialog::Opening() {
    // The document takes one break per line; the text keeps CR LF.
    QString text = HelpText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_->setPlainText(text);
    // Each opening starts at the top, whatever was scrolled to before.
    text_->verticalScrollBar()->setValue(0);
}

}  // namespace ziglet
