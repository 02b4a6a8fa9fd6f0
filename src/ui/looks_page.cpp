/*
 * Builds the looks page from fixed-position buttons in three framed groups and keeps the dialog's
 * choices in the buttons themselves. Show checks the buttons for the given looks, and chosen reads
 * them back. Every palette or font toggle repaints the LooksSample through ShowSample, which
 * colours two sample lines with the highlighter's spans. Each time the page appears, scales whose
 * 800×600 window would not fit the current screen are disabled, using the factor from
 * setScaleFactor to undo the scale already in force.
 */
#include "ui/looks_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

#include "ui/program_highlighter.h"
#include "ui/settings_parts.h"
#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

// The frames of the three groups: scale, palette, reading font.
const QRect Frames[] = {{20, 30, 160, 182}, {192, 30, 190, 182}, {394, 30, 124, 182}};

}  // namespace

// Two lines of a program as the editor would show them with the choices made.
class LooksSample : public QWidget {
public:
    using QWidget::QWidget;
    // Keeps its own copies of the palette and font and repaints; the choices themselves stay in
    // the page's buttons.
    void Show(const WordPalette& palette, const QFont& font) {
        palette_ = palette;
        font_ = font;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette_.background);
        p.drawRoundedRect(QRectF(rect()), 4, 4);
        const QString lines[] = {QStringLiteral("повторить 4 { ' круг"),
                                 QStringLiteral("пиши \"да\" }")};
        qreal y = 3;
        for (const QString& line : lines) {
            QList<QTextLayout::FormatRange> formats;
            // Each span becomes a format range in the palette's colour for its kind; text outside
            // any span is drawn with the pen set below.
            for (const WordSpan& span : ColouredSpans(line, {}))
                formats.append({span.start, span.length, WordFormat(palette_[span.kind])});
            QTextLayout layout(line, font_);
            layout.setFormats(formats);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            p.setPen(palette_.text);
            layout.draw(&p, QPointF(6, y));
            // The next line is placed below this layout's height, so the two lines stack.
            y += layout.boundingRect().height();
        }
    }

private:
    WordPalette palette_ = PaletteOf(PaletteChoice::Usual);
    QFont font_;
};

LooksPage::LooksPage(QWidget* dialog)
    : QWidget(dialog), readingFont_(new QCheckBox(this)), sample_(new LooksSample(this)) {
    setGeometry(dialog->rect());
    // Both groups lie on the page: each is exclusive by a group of its own.
    auto* scaleGroup = new QButtonGroup(this);
    auto* paletteGroup = new QButtonGroup(this);
    GreyCaption(this, QStringLiteral("Масштаб окна"), QRect(32, 37, 140, 20),
                WorkbenchFont(12, true));
    for (size_t i = 0; i < scales_.size(); ++i) {
        // Two columns 66 apart and rows 34 apart: the four scales land at (36,64), (102,64),
        // (36,98) and (102,98).
        const QRect place(36 + 66 * int(i % 2), 64 + 34 * int(i / 2), 60, 27);
        scales_[i] = ChoiceButton(this, QStringLiteral("%1 %").arg(WindowScales[i]), place,
                                  WorkbenchFont(13, true));
        scaleGroup->addButton(scales_[i]);
    }
    scaleNote_ = GreyCaption(this, QStringLiteral("Масштаб окна изменится после перезапуска."),
                             QRect(32, 136, 140, 66), WorkbenchFont(12, false));
    scaleNote_->setWordWrap(true);

    GreyCaption(this, QStringLiteral("Цвета слов"), QRect(204, 37, 170, 20),
                WorkbenchFont(12, true));
    for (PaletteChoice choice : AllPalettes) {
        // Rows follow the enum's value, so the palette with value 2 sits at y 126.
        const QRect place(202, 62 + 32 * int(choice), 170, 27);
        palettes_[size_t(choice)] =
            ChoiceButton(this, PaletteName(choice), place, WorkbenchFont(11, true));
        paletteGroup->addButton(palettes_[size_t(choice)]);
        // ShowSample reads every button anew, so it does not matter which button fired the signal.
        connect(palettes_[size_t(choice)], &QPushButton::toggled, this, [this] { ShowSample(); });
    }
    sample_->setGeometry(202, 160, 170, 44);

    GreyCaption(this, QStringLiteral("Шрифт"), QRect(406, 37, 104, 20), WorkbenchFont(12, true));
    readingFont_->move(406, 66);
    readingFont_->setFocusPolicy(Qt::NoFocus);
    connect(readingFont_, &QCheckBox::toggled, this, [this] { ShowSample(); });
    GreyCaption(this, QStringLiteral("Для чтения: буквы не путаются"), QRect(428, 64, 84, 44),
                WorkbenchFont(11, false))
        ->setWordWrap(true);
    fontNote_ = GreyCaption(this, QStringLiteral("Шрифт не установлен, будет обычный."),
                            QRect(406, 136, 104, 66), WorkbenchFont(11, false));
    fontNote_->setWordWrap(true);
    fontNote_->setVisible(!ReadingFontInstalled());

    back_ = ChoiceButton(this, QStringLiteral("Назад"), QRect(380, 229, 110, 27),
                         WorkbenchFont(12, true));
    // Unlike the choices, Назад does not stay pressed.
    back_->setCheckable(false);
    hide();
}

QPushButton* LooksPage::scale(int percent) const {
    for (size_t i = 0; i < scales_.size(); ++i)
        if (WindowScales[i] == percent) return scales_[i];
    // Show then leaves the scale buttons as they were.
    return nullptr;
}

Looks LooksPage::chosen() const {
    Looks looks;
    // If no scale is checked, the default of 100 stays; each group being exclusive, at most one
    // button is checked.
    for (size_t i = 0; i < scales_.size(); ++i)
        if (scales_[i]->isChecked()) looks.scalePercent = WindowScales[i];
    for (PaletteChoice choice : AllPalettes)
        if (palettes_[size_t(choice)]->isChecked()) looks.palette = choice;
    looks.readingFont = readingFont_->isChecked();
    return looks;
}

void LooksPage::Show(const Looks& looks) {
    if (QPushButton* button = scale(looks.scalePercent)) button->setChecked(true);
    palettes_[size_t(looks.palette)]->setChecked(true);
    readingFont_->setChecked(looks.readingFont);
    // Called directly, because checking an already-checked button emits no toggled signal.
    ShowSample();
}

void LooksPage::ShowSample() {
    const Looks looks = chosen();
    const qreal points = 8.25;
    QFont font = looks.readingFont ? ReadingFont(points) : EditorFont();
    // The size is set after the font is chosen, so either font shows at 8.25 points.
    font.setPointSizeF(points);
    sample_->Show(PaletteOf(looks.palette), font);
}

void LooksPage::showEvent(QShowEvent* event) {
    // Done on every show, since the window may have moved to another screen.
    DisableScalesTooLarge();
    QWidget::showEvent(event);
}

void LooksPage::DisableScalesTooLarge() {
    const QScreen* shown = screen();
    if (!shown) return;
    const double ratio = shown->devicePixelRatio();
    // The available area is in device-independent pixels; multiplying by the ratio compares it in
    // device pixels.
    const QSizeF available = QSizeF(shown->availableGeometry().size()) * ratio;
    for (size_t i = 0; i < scales_.size(); ++i) {
        // The screen's ratio includes the Qt factor in force, so dividing by scaleFactor_ gives
        // the desktop's own ratio: at 125 % on a plain desktop, 1.25 becomes 1.
        const bool fits = WindowFits(WindowScales[i], available, ratio / scaleFactor_);
        // The scale in force stays, so that it still shows as chosen.
        scales_[i]->setEnabled(fits || scales_[i]->isChecked());
        // An empty tooltip on a scale that fits clears one left over from an earlier show.
        scales_[i]->setToolTip(fits ? QString()
                                    : QStringLiteral("Окно не поместится на этот экран"));
    }
}

void LooksPage::paintEvent(QPaintEvent*) {
    PaintGroupFrames(this, Frames);
}

}  // namespace ziglet
