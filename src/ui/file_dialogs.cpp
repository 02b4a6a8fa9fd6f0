/*
 * Builds the two panels of the file commands, each laid out at fixed pixel positions inside a
 * DialogPanel frame. FileDialogPanel joins a FileList, a name box and an OK face button. Picking a
 * file in the list copies its name into the box, and both a double click and Enter in the box emit
 * the one Confirmed signal. QuestionPanel shows a centred, word-wrapped plain-text question with
 * yes and no face buttons.
 */
#include "ui/file_dialogs.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/file_list.h"
#include "ui/graphic_button.h"
#include "ui/message_panel.h"
#include "ui/tool_dialog.h"
#include "ui/ui_fonts.h"

namespace ziglet {

FileDialogPanel::FileDialogPanel(QWidget* window, const QString& title)
    : DialogPanel(window, QRect(123, 87, 538, 468)),
      list_(new FileList(this)),
      name_(new QLineEdit(this)),
      ok_(FaceButton(this, QStringLiteral("ok"), QPoint(201, 399))) {
    setTitle(title);
    list_->setGeometry(24, 39, 490, 262);
    auto* caption = new QLabel(QStringLiteral("Имя файла"), this);
    caption->setGeometry(27, 321, 200, 20);
    caption->setFont(WorkbenchFont(13, true));
    caption->setStyleSheet(QStringLiteral("color: rgb(60, 50, 90); background: transparent;"));
    name_->setGeometry(24, 345, 490, 25);
    name_->setFont(WorkbenchFont(14, true));
    name_->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; color: rgb(40, 40, 60);"
                       " border: 1px solid rgb(200, 120, 60); padding: 0 4px; }"));
    closeButton();
    // Focus given to the panel goes to the name box, so a name can be typed as soon as the dialog
    // has the focus.
    setFocusProxy(name_);
    // A click on a file copies its name into the name box.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        const QString name = list_->selectedName();
        // The empty check keeps whatever the box holds when the selection becomes empty, as it
        // does when the list is cleared.
        if (!name.isEmpty()) name_->setText(name);
    });
    // The OK button is not connected here; the caller reaches it through okButton().
    connect(list_, &QListWidget::itemDoubleClicked, this, &FileDialogPanel::Confirmed);
    connect(name_, &QLineEdit::returnPressed, this, &FileDialogPanel::Confirmed);
}

QuestionPanel::QuestionPanel(QWidget* window)
    : DialogPanel(window, QRect(123, 186, 538, 227)),
      question_(new QLabel(this)),
      yes_(FaceButton(this, QStringLiteral("yes"), QPoint(104, 156))),
      no_(FaceButton(this, QStringLiteral("no"), QPoint(282, 156))) {
    question_->setGeometry(30, 44, 479, 95);
    question_->setFont(MessageFont());
    question_->setWordWrap(true);
    // Plain text, so a question that contains a file name is shown as written and never read as
    // markup.
    question_->setTextFormat(Qt::PlainText);
    question_->setAlignment(Qt::AlignCenter);
    question_->setStyleSheet(QStringLiteral("color: rgb(60, 50, 90); background: transparent;"));
    closeButton();
}

void QuestionPanel::setQuestion(const QString& text) {
    // setQuestion and question() go through the matching CrLf helpers, so text read back keeps the
    // line breaks it was given.
    SetCrLfText(question_, text);
}

QString QuestionPanel::question() const {
    return CrLfText(question_);
}

}  // namespace ziglet
