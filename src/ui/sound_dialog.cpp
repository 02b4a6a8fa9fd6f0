/*
 * Lists the wave files of the sounds folder and plays the selected one on request. On OK or a
 * double click, it types the selected name with a line break into the editor and then finishes.
 * Opening recreates the folder if needed and refills the list each time.
 */
#include "ui/sound_dialog.h"

#include "platform/files.h"
#include "ui/colour_row.h"
#include "ui/file_list.h"
#include "ui/graphic_button.h"
#include "ui/panel_window.h"
#include "ui/sound_player.h"

namespace ziglet {

SoundDialog::SoundDialog(PanelWindow& window)
    : ToolDialog(window, QRect(123, 87, 538, 468), QStringLiteral("Звуки")),
      list_(new FileList(this)),
      test_(new PictureButton(QStringLiteral("sound_test"), this)),
      ok_(FaceButton(this, QStringLiteral("ok"), QPoint(261, 399))) {
    list_->setGeometry(20, 38, 500, 342);
    // Keyboard focus given to the dialog goes to the list.
    setFocusProxy(list_);
    test_->setGeometry(142, 394, 51, 48);
    test_->setToolTip(QStringLiteral(" Послушать звук "));
    connect(test_, &QAbstractButton::clicked, this, [this] { Test(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Ok(); });
    connect(ok_, &GraphicButton::MouseUp, this, [this] { Ok(); });
    connect(closeButton(), &GraphicButton::MouseUp, this, [this] { CloseTool(); });
}

bool SoundDialog::EnsureSoundsFolder() {
    return EnsureFolder(window_, SoundsFolder,
                        QStringLiteral("Папка Звуки не обнаружена и создана заново.\r\n"
                                       "Положите в нее файлы звуков в формате wav."));
}

void SoundDialog::Opening() {
    // The folder is ensured first so that the list reads a folder that exists.
    EnsureSoundsFolder();
    list_->ShowFolder(FolderBeside(window_, SoundsFolder));
}

void SoundDialog::Test() {
    // With nothing selected there is nothing to play.
    const QString name = list_->selectedName();
    if (name.isEmpty()) return;
    SoundPlayer& player = window_.host().soundPlayer();
    // Silence would look like a broken file or a broken button.
    if (!player.HasOutput()) {
        window_.ShowMessage(
            QStringLiteral("Звук не слышно: на компьютере нет устройства для звука.\r\n"
                           "Подключите колонки или наушники."));
        return;
    }
    // A file that cannot be played gives the alert sound, as in a program.
    if (!player.PlayFile(list_->folder() + u'/' + name)) window_.host().Beep();
}

void SoundDialog::Ok() {
    const QString name = list_->selectedName();
    // With nothing selected, the dialog still finishes but types nothing.
    if (!name.isEmpty()) window_.InsertIntoEditor(name + QStringLiteral("\r\n"));
    Finish();
}

}  // namespace ziglet
