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
#include "ui/panel_window.h"
#include "ui/program_editor.h"
#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

const QString GreyText = QStringLiteral("color: rgb(110, 110, 120); background: transparent;");

// The frames drawn around the four groups: font size, caret, offers, Turbo.
const QRect Frames[] = {
    {20, 30, 132, 172}, {164, 58, 180, 66}, {164, 136, 180, 66}, {380, 58, 110, 144}};

QLabel* Caption(QWidget* parent, const QString& text, const QRect& place, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(font);
    label->setStyleSheet(GreyText);
    return label;
}

}  // namespace

PictureToggle::PictureToggle(const QString& onArt, const QString& offArt, QWidget* parent)
    : QAbstractButton(parent), on_(UiArt(onArt)), off_(UiArt(offArt)) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PictureToggle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, isChecked() ? on_ : off_);
}

SettingsDialog::SettingsDialog(PanelWindow& window)
    : ToolDialog(window, QRect(123, 153, 538, 284), QStringLiteral("Настройки")),
      pendingFontSize_(int(std::lround(window.editor()->settingFontSize()))),
      cursorPosition_(new QCheckBox(this)),
      wordOffers_(new QCheckBox(this)),
      turbo_(new PictureToggle(QStringLiteral("turbo_on"), QStringLiteral("turbo_off"), this)),
      ok_(FaceButton(this, QStringLiteral("ok"), QPoint(196, 222))) {
    Caption(this, QStringLiteral("Размер шрифта"), QRect(32, 37, 116, 20), WorkbenchFont(12, true));
    // Captions in the size each button stands for: 8.25, 9.75, 12 and 13.5 points.
    const int captionPixels[] = {11, 13, 16, 18};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QPushButton(QString::number(FontSizes[i]), this);
        option->setGeometry(48, 64 + 32 * i, 71, 27);
        option->setCheckable(true);
        option->setAutoExclusive(true);
        option->setFocusPolicy(Qt::NoFocus);
        option->setCursor(Qt::PointingHandCursor);
        option->setToolTip(QStringLiteral("Размер шрифта"));
        option->setFont(WorkbenchFont(captionPixels[i], true));
        option->setStyleSheet(
            QStringLiteral("QPushButton { background: rgb(192, 192, 255); color: rgb(40, 40, 90);"
                           " border: 1px solid rgb(120, 120, 200); border-radius: 5px; }"
                           "QPushButton:hover { border: 2px solid white; }"
                           "QPushButton:checked { background: rgb(120, 120, 225); color: white;"
                           " border: 2px solid rgb(60, 60, 150); }"));
        option->setChecked(FontSizes[i] == pendingFontSize_);
        connect(option, &QPushButton::clicked, this,
                [this, i] { pendingFontSize_ = FontSizes[i]; });
        options_[i] = option;
    }

    cursorPosition_->move(174, 73);
    cursorPosition_->setFocusPolicy(Qt::NoFocus);
    QLabel* caretCaption =
        Caption(this, QStringLiteral("После выполнения программы переходить в конец листинга"),
                QRect(200, 72, 129, 41), WorkbenchFont(10, false));
    caretCaption->setWordWrap(true);

    wordOffers_->move(174, 151);
    wordOffers_->setFocusPolicy(Qt::NoFocus);
    wordOffers_->setChecked(window.editor()->offers()->enabled());
    // Like Turbo, at once.
    connect(wordOffers_, &QCheckBox::toggled, this,
            [this](bool ticked) { window_.editor()->offers()->setEnabled(ticked); });
    Caption(this, QStringLiteral("Подсказывать слова при наборе"), QRect(200, 150, 129, 41),
            WorkbenchFont(10, false))
        ->setWordWrap(true);

    turbo_->setGeometry(400, 80, 69, 65);
    turbo_->setChecked(window.machine().run.turbo);
    // Turbo takes effect at once, without OK.
    connect(turbo_, &QAbstractButton::clicked, this,
            [this](bool ticked) { SetTurbo(window_.machine(), ticked); });
    QLabel* turboCaption =
        Caption(this, QStringLiteral("Турбо"), QRect(400, 152, 69, 20), WorkbenchFont(13, true));
    turboCaption->setAlignment(Qt::AlignCenter);

    connect(ok_, &GraphicButton::MouseUp, this, [this] { Ok(); });
    connect(closeButton(), &GraphicButton::MouseUp, this, [this] { CloseTool(); });
}

bool SettingsDialog::caretToEndAfterRun() const {
    return cursorPosition_->isChecked();
}

void SettingsDialog::Ok() {
    ProgramEditor* editor = window_.editor();
    // A zoom stays unless another size is chosen here.
    if (!editor->zoomed() || pendingFontSize_ != std::lround(editor->settingFontSize()))
        editor->setSettingFontSize(pendingFontSize_);
    CloseTool();
}

void SettingsDialog::paintEvent(QPaintEvent* event) {
    DialogPanel::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 160, 170), 1));
    p.setBrush(Qt::NoBrush);
    for (const QRect& frame : Frames) p.drawRoundedRect(QRectF(frame).translated(0.5, 0.5), 6, 6);
}

}  // namespace ziglet
