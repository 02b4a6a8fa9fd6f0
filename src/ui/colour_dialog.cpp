/*
 * A tool dialog that picks a colour by its red, green and blue parts. Each row has a scroll bar
 * from 0 to 255 and a text box kept in step with it. Moving a bar rewrites its box and recolours
 * the swatch, and typing a number in a box moves its bar. OK inserts a "цвет RGB(r, g, b)" line
 * built from the three bar values into the editor and finishes the dialog, while the close button
 * closes it with no insertion.
 */
#include "ui/colour_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionComplex>

#include "core/numbers.h"
#include "core/text.h"
#include "ui/graphic_button.h"
#include "ui/panel_window.h"
#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

// The rows run red, green, blue, and every per-row array here is indexed 0 to 2 in that order.
const QColor RowColours[] = {QColor(210, 0, 0), QColor(0, 150, 0), QColor(0, 0, 220)};
const char16_t* RowNames[] = {u"Красный", u"Зеленый", u"Синий"};
constexpr int BarY[] = {64, 111, 159};
constexpr int BoxY[] = {39, 87, 135};
constexpr int BarX = 228, BarWidth = 283;

QLabel* SmallCaption(QWidget* parent, const QString& text, const QRect& place,
                     Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setFont(WorkbenchFont(10, false));
    label->setAlignment(align);
    label->setStyleSheet(QStringLiteral("color: rgb(110, 110, 120); background: transparent;"));
    return label;
}

// The desktop's scroll bar, its thumb painted over in the bar's Highlight
// colour: the usual thumb is paler than its track and hard to find.
class StrongThumbStyle : public QProxyStyle {
public:
    // The base painting comes first. Only scroll bars get the overlay, inset 1.5 pixels so that
    // its rounded edge stays within the thumb the style drew, and outlined a shade darker than the
    // fill.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar) return;
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        // A bar too short to have a thumb keeps the base painting alone.
        if (thumb.isEmpty()) return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor colour = option->palette.color(QPalette::Highlight);
        painter->setPen(colour.darker(140));
        painter->setBrush(colour);
        painter->drawRoundedRect(QRectF(thumb).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        painter->restore();
    }
};

}  // namespace

ColourDialog::ColourDialog(PanelWindow& window)
    : ToolDialog(window, QRect(123, 153, 538, 284), QStringLiteral("Цвет RGB")),
      swatch_(new QFrame(this)),
      ok_(FaceButton(this, QStringLiteral("ok"), QPoint(195, 213))) {
    swatch_->setGeometry(26, 64, 115, 115);
    swatch_->setAutoFillBackground(true);
    swatch_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // One style object serves all three bars. QWidget::setStyle takes no ownership, so parenting
    // the style to the dialog frees it with the dialog.
    auto* thumbs = new StrongThumbStyle;
    thumbs->setParent(this);
    // k runs from 1 to 3 because BarMoved and BoxEdited take a 1-based row, while the arrays use i
    // = k-1.
    for (int k = 1; k <= 3; ++k) {
        const int i = k - 1;
        auto* name = new QLabel(QString::fromUtf16(RowNames[i]), this);
        name->setGeometry(150, BarY[i] - 1, 74, 20);
        name->setFont(WorkbenchFont(13, true));
        name->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(RowColours[i].name()));

        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setGeometry(BarX, BarY[i], BarWidth, 18);
        bar->setRange(0, 255);
        bar->setFocusPolicy(Qt::NoFocus);
        // A pale shade of its row's colour: the colour a third of the way from white.
        const QColor row = RowColours[i];
        // Moves each channel two thirds of the way to 255: the red row (210, 0, 0) gives (240,
        // 170, 170).
        const auto pale = [](int c) { return 255 - (255 - c) / 3; };
        QPalette tint = bar->palette();
        tint.setColor(QPalette::Button,
                      QColor(pale(row.red()), pale(row.green()), pale(row.blue())));
        tint.setColor(QPalette::Highlight, row);
        bar->setPalette(tint);
        bar->setStyle(thumbs);
        bars_[i] = bar;
        // Small captions above the bar's two ends mark its range.
        SmallCaption(this, QStringLiteral("0"), QRect(BarX, BarY[i] - 14, 30, 13), Qt::AlignLeft);
        SmallCaption(this, QStringLiteral("255"), QRect(BarX + BarWidth - 30, BarY[i] - 14, 30, 13),
                     Qt::AlignRight);

        auto* box = new QLineEdit(QStringLiteral("0"), this);
        box->setGeometry(350, BoxY[i], 39, 20);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(WorkbenchFont(13, true));
        box->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: rgb(224, 224, 224);"
                                          " border: 1px solid rgb(170, 170, 180); }")
                               .arg(RowColours[i].name()));
        boxes_[i] = box;

        // Each change in either the bar or the box is routed with its row number, so one handler
        // of each kind serves all rows.
        connect(bar, &QScrollBar::valueChanged, this, [this, k] { BarMoved(k); });
        connect(box, &QLineEdit::textChanged, this, [this, k] { BoxEdited(k); });
    }
    // Paints the swatch from the bars' starting values, all 0, before any bar has moved.
    Recolour();
    connect(ok_, &GraphicButton::MouseUp, this, [this] { Ok(); });
    connect(closeButton(), &GraphicButton::MouseUp, this, [this] { CloseTool(); });
}

void ColourDialog::Recolour() {
    QPalette p = swatch_->palette();
    p.setColor(QPalette::Window, QColor(bars_[0]->value(), bars_[1]->value(), bars_[2]->value()));
    swatch_->setPalette(p);
}

void ColourDialog::BarMoved(int k) {
    Recolour();
    const QString text = QString::number(bars_[k - 1]->value());
    // Skips setText when the box already shows the number, so a value typed into the box and
    // echoed back by the bar leaves the box's text and caret as they were.
    if (boxes_[k - 1]->text() != text) boxes_[k - 1]->setText(text);
}

void ColourDialog::BoxEdited(int k) {
    QLineEdit* box = boxes_[k - 1];
    const double v = LeadingNumber(TrimBlanks(box->text()));
    // "300" shows the message and resets both box and bar to 0, and !(v >= 0) also catches a value
    // that fails every comparison. Setting the box to "0" enters BoxEdited again, which finds 0
    // within the range.
    if (!(v >= 0) || v > 255) {
        window_.ShowMessage(
            QStringLiteral("Значение цвета должно находиться\r\nв пределах от 0 до 255."));
        box->setText(QStringLiteral("0"));
        bars_[k - 1]->setValue(0);
        return;
    }
    // When the bar moves, it rewrites the box; otherwise the box keeps what was typed.
    bars_[k - 1]->setValue(int(RoundHalfEven(v, 0, 255)));
    // Recolours even when the bar already held this value and so emitted nothing.
    Recolour();
}

void ColourDialog::Ok() {
    // The values come from the bars, not the boxes, and the inserted line ends in CR LF.
    window_.InsertIntoEditor(QStringLiteral("цвет RGB(%1, %2, %3)\r\n")
                                 .arg(bars_[0]->value())
                                 .arg(bars_[1]->value())
                                 .arg(bars_[2]->value()));
    Finish();
}

}  // namespace ziglet
