/*
 * Builds the settings as two pages in one dialog, and ShowLooks shows one or the other. The first
 * page holds the font-size choices, the caret box, the offers box, Turbo and the button to the
 * looks page; the second is the looks page. Offers and Turbo change the editor or machine as soon
 * as they are toggled. The font size waits in pendingFontSize_ and the looks wait on their page
 * until Ok applies both. Until KeepLooksIn runs, looksFile_ is empty and Ok writes nothing.
 */
#include "ui/settings_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "interp/key_events.h"
#include "ui/art.h"
#include "ui/editor_offers.h"
#include "ui/graphic_button.h"
#include "ui/looks_page.h"
#include "ui/panel_window.h"
#include "ui/program_editor.h"
#include "ui/settings_parts.h"
#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

// The frames drawn around the four groups: font size, caret, offers, Turbo.
const QRect Frames[] = {
    {20, 30, 132, 172}, {164, 58, 180, 66}, {164, 136, 180, 66}, {380, 58, 110, 144}};

}  // namespace

PictureToggle::PictureToggle(const QString& onArt, const QString& offArt, QWidget* parent)
    : QAbstractButton(parent), on_(UiArt(onArt)), off_(UiArt(offArt)) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

// Draws only the picture for the current state, with no frame or text.
void PictureToggle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, isChecked() ? on_ : off_);
}

SettingsDialog::SettingsDialog(PanelWindow& window)
    : ToolDialog(window, QRect(123, 153, 538, 284), QStringLiteral("Настройки")),
      pendingFontSize_(int(std::lround(window.editor()->settingFontSize()))),
      first_(new QWidget(this)),
      cursorPosition_(new QCheckBox(first_)),
      wordOffers_(new QCheckBox(first_)),
      turbo_(new PictureToggle(QStringLiteral("turbo_on"), QStringLiteral("turbo_off"), first_)),
      ok_(FaceButton(this, QStringLiteral("ok"), QPoint(196, 222))),
      looksButton_(ChoiceButton(first_, QStringLiteral("Вид…"), QRect(380, 229, 110, 27),
                                WorkbenchFont(12, true))),
      looks_(new LooksPage(this)) {
    first_->setGeometry(rect());
    GreyCaption(first_, QStringLiteral("Размер шрифта"), QRect(32, 37, 116, 20),
                WorkbenchFont(12, true));
    // Captions in the size each button stands for: 8.25, 9.75, 12 and 13.5 points.
    const int captionPixels[] = {11, 13, 16, 18};
    for (int i = 0; i < 4; ++i) {
        QPushButton* option =
            ChoiceButton(first_, QString::number(FontSizes[i]), QRect(48, 64 + 32 * i, 71, 27),
                         WorkbenchFont(captionPixels[i], true));
        option->setToolTip(QStringLiteral("Размер шрифта"));
        // If the rounded size is not in FontSizes, e.g. 11, no choice starts checked.
        option->setChecked(FontSizes[i] == pendingFontSize_);
        connect(option, &QPushButton::clicked, this,
                [this, i] { pendingFontSize_ = FontSizes[i]; });
        options_[i] = option;
    }

    cursorPosition_->move(174, 73);
    cursorPosition_->setFocusPolicy(Qt::NoFocus);
    QLabel* caretCaption = GreyCaption(
        first_, QStringLiteral("После выполнения программы переходить в конец листинга"),
        QRect(200, 72, 129, 41), WorkbenchFont(10, false));
    caretCaption->setWordWrap(true);

    wordOffers_->move(174, 151);
    wordOffers_->setFocusPolicy(Qt::NoFocus);
    // The box is set before it is connected, so the starting state does not echo back into the
    // editor.
    wordOffers_->setChecked(window.editor()->offers()->enabled());
    // Like Turbo, at once.
    connect(wordOffers_, &QCheckBox::toggled, this,
            [this](bool ticked) { window_.editor()->offers()->setEnabled(ticked); });
    GreyCaption(first_, QStringLiteral("Подсказывать слова при наборе"), QRect(200, 150, 129, 41),
                WorkbenchFont(10, false))
        ->setWordWrap(true);

    turbo_->setGeometry(400, 80, 69, 65);
    turbo_->setChecked(window.machine().run.turbo);
    // Turbo takes effect at once, without OK.
    connect(turbo_, &QAbstractButton::clicked, this,
            [this](bool ticked) { SetTurbo(window_.machine(), ticked); });
    QLabel* turboCaption = GreyCaption(first_, QStringLiteral("Турбо"), QRect(400, 152, 69, 20),
                                       WorkbenchFont(13, true));
    turboCaption->setAlignment(Qt::AlignCenter);

    // A button that cannot be checked leaves the auto-exclusive group of the size choices it
    // shares a parent with.
    looksButton_->setCheckable(false);
    looksButton_->setToolTip(QStringLiteral("Масштаб окна, цвета слов, шрифт"));
    connect(looksButton_, &QPushButton::clicked, this, [this] { ShowLooks(true); });
    connect(looks_->backButton(), &QPushButton::clicked, this, [this] { ShowLooks(false); });
    // Until KeepLooksIn runs, the page shows a default-built Looks.
    looks_->Show(applied_);

    // OK is raised above its sibling pages, among them the looks page built after it, so it stays
    // reachable on both.
    ok_->raise();
    connect(ok_, &GraphicButton::MouseUp, this, [this] { Ok(); });
    connect(closeButton(), &GraphicButton::MouseUp, this, [this] { CloseTool(); });
}

// The file is kept for Ok to write to, and the looks read from it both fill the page and reach the
// editor at once.
void SettingsDialog::KeepLooksIn(const QString& file, double scaleFactor) {
    looksFile_ = file;
    looks_->setScaleFactor(scaleFactor);
    const Looks kept = ReadLooks(file);
    looks_->Show(kept);
    ApplyLooks(kept);
}

void SettingsDialog::Opening() {
    ShowLooks(false);
}

// The repaint is needed because paintEvent draws the group frames only while the first page shows.
void SettingsDialog::ShowLooks(bool shown) {
    first_->setVisible(!shown);
    looks_->setVisible(shown);
    update();
}

void SettingsDialog::ApplyLooks(const Looks& looks) {
    ProgramEditor* editor = window_.editor();
    if (looks.palette != editor->paletteChoice()) editor->setPaletteChoice(looks.palette);
    if (looks.readingFont != editor->readingFont()) editor->setReadingFont(looks.readingFont);
    // Ok compares the chosen looks against applied_ so that it does not rewrite an unchanged file.
    applied_ = looks;
}

bool SettingsDialog::caretToEndAfterRun() const {
    return cursorPosition_->isChecked();
}

void SettingsDialog::Ok() {
    ProgramEditor* editor = window_.editor();
    // A zoom stays unless another size is chosen here.
    if (!editor->zoomed() || pendingFontSize_ != std::lround(editor->settingFontSize()))
        editor->setSettingFontSize(pendingFontSize_);
    const Looks chosen = looks_->chosen();
    // This short-circuits: with no file, or with unchanged looks, nothing is written and the looks
    // count as kept. Otherwise kept is whether the write succeeded.
    const bool kept = looksFile_.isEmpty() || chosen == applied_ || WriteLooks(looksFile_, chosen);
    ApplyLooks(chosen);
    CloseTool();
    // The looks apply all the same, until the workbench closes.
    if (!kept) window_.ShowMessage(LooksNotKeptMessage);
}

void SettingsDialog::paintEvent(QPaintEvent* event) {
    DialogPanel::paintEvent(event);
    if (first_->isVisible()) PaintGroupFrames(this, Frames);
}

}  // namespace ziglet
