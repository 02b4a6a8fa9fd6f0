/*
 * Lists the kept versions of the program, each with its picture and a caption saying when and why
 * it was kept, and puts the chosen one back into the editor. Opening copies the versions into
 * versions_ and fills the list in the same order, so a list row is also an index into versions_,
 * which Restore relies on.
 */
#include "ui/history_dialog.h"

#include <QLabel>
#include <QListWidget>

#include "ui/graphic_button.h"
#include "ui/graphic_label.h"
#include "ui/panel_window.h"
#include "ui/program_editor.h"
#include "ui/program_history.h"
#include "ui/time_in_words.h"
#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

// The pictures as they were kept: scaled again, thin lines would fade.
const QSize IconSize(ProgramHistory::PictureWidth, ProgramHistory::PictureHeight);

// The picture of a version kept without a run.
QPixmap NoPicture() {
    // A grey square the size of a kept picture keeps rows without a run lined up with the others.
    QPixmap blank(IconSize);
    blank.fill(QColor(225, 225, 225));
    return blank;
}

}  // namespace

QString VersionCaption(const HistoryVersion& version, const QDateTime& now) {
    // Any kind other than Save or Run is captioned as opened.
    const QString kind = version.kind == VersionKind::Save  ? QStringLiteral("сохранение")
                         : version.kind == VersionKind::Run ? QStringLiteral("запуск")
                                                            : QStringLiteral("открыт");
    // Both times are turned into local time before TimeInWords compares them, so the zone each was
    // stored in does not change the words.
    return TimeInWords(version.time.toLocalTime(), now.toLocalTime()) + QStringLiteral(", ") +
           kind + QStringLiteral("\nизменено строк: ") + QString::number(version.changedLines);
}

HistoryDialog::HistoryDialog(PanelWindow& window, ProgramHistory& history)
    : ToolDialog(window, QRect(123, 87, 538, 468), QStringLiteral("История")),
      history_(history),
      list_(new QListWidget(this)),
      empty_(new QLabel(this)),
      restore_(new GraphicLabel(this)) {
    list_->setGeometry(20, 38, 498, 370);
    list_->setIconSize(IconSize);
    list_->setFont(WorkbenchFont(13, false));
    list_->setSpacing(2);
    setFocusProxy(list_);
    empty_->setGeometry(40, 150, 458, 80);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    empty_->setFont(WorkbenchFont(14, false));
    empty_->setText(
        QStringLiteral("Здесь пока пусто. Версии программы появятся, "
                       "когда вы её сохраните или запустите."));
    MakeActionButton(restore_, QStringLiteral("Вернуть эту версию"), QRect(174, 420, 190, 28),
                     QColor(240, 120, 40), QColor(200, 90, 20), [this] { Restore(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Restore(); });
    connect(closeButton(), &GraphicButton::MouseUp, this, [this] { CloseTool(); });
}

void HistoryDialog::Opening() {
    versions_ = history_.Versions();
    list_->clear();
    // One now is used for all rows, so every caption is measured against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    for (const HistoryVersion& version : versions_) {
        const QPixmap picture =
            version.picture.isNull() ? NoPicture() : QPixmap::fromImage(version.picture);
        list_->addItem(new QListWidgetItem(QIcon(picture), VersionCaption(version, now)));
    }
    // The first row starts chosen, so the restore button works without a click in the list.
    if (!versions_.isEmpty()) list_->setCurrentRow(0);
    // With no versions, the message takes the place of both the list and the restore button.
    list_->setVisible(!versions_.isEmpty());
    empty_->setVisible(versions_.isEmpty());
    restore_->setVisible(!versions_.isEmpty());
}

void HistoryDialog::Restore() {
    const int row = list_->currentRow();
    // When no row is chosen, as with an empty list, nothing happens.
    if (row < 0 || row >= versions_.size()) return;
    ProgramEditor* editor = window_.editor();
    // One edit of the whole text, so that one undo brings back the text before.
    const int caret = editor->caretOffset();
    editor->setCrLfText(versions_[row].text);
    editor->setCaretOffset(caret);
    Finish();
}

}  // namespace ziglet
