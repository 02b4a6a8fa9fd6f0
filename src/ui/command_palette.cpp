/*
 * Builds the command palette from a fixed table. Each table row becomes a GraphicLabel at that
 * row's geometry inside the 111×464 widget, with its caption, font size and colours. A release on
 * the label, or on its caption's text, emits EntryReleased with the text PaletteText builds. The
 * labels are kept in entries_ by their number, so entry(n) finds the one whose table number is n.
 */
#include "ui/command_palette.h"

#include <QPainter>

#include "ui/art.h"
#include "ui/graphic_label.h"
#include "ui/ui_fonts.h"

namespace ziglet {

// The rows are ordered by y, not by number: number 20 sits between 12 and 13, so a row's position
// in the array can differ from its number. The back and pressed colours are written as 0xRRGGBB.
const std::array<PaletteEntry, 20> PaletteEntries = {{
    {1, u" Вперед", 7, 0, 97, 21, true, 0xFFC080, 0xFF8000, u"вперед ", false},
    {2, u" Назад", 7, 21, 97, 21, true, 0xFF00FF, 0xC000C0, u"назад ", false},
    {3, u" Налево", 7, 42, 97, 21, true, 0x8080FF, 0x0000C0, u"налево ", false},
    {4, u" Направо", 7, 63, 97, 21, true, 0xC0C0FF, 0xA0A0FD, u"направо ", false},
    {5, u" Повторить", 7, 100, 97, 21, false, 0xFF1262, 0xC71262, u"повторить ", false},
    {6, u"    { ", 7, 121, 49, 21, true, 0xB969EF, 0x8F15D0, u" {", true},
    {7, u"      }", 55, 121, 49, 21, true, 0xB969EF, 0x8F15D0, u"}", true},
    {8, u" Если", 7, 142, 49, 21, false, 0x77D067, 0x3D6B0E, u"если ", false},
    {9, u"   то ", 55, 142, 49, 21, false, 0x5DA144, 0x3D6B0E, u" то ", false},
    {10, u" Конец условия", 7, 163, 97, 21, false, 0x3D9FEA, 0x2059A6, u"конец условия", true},
    {11, u" Переменная", 7, 198, 97, 21, false, 0xFFD000, 0xF8AB00, u"переменная ", false},
    {12, u" Картинка", 7, 219, 97, 21, false, 0xFF8000, 0xDC6E00, u"картинка ", false},
    {20, u" Черепаха", 7, 240, 97, 21, false, 0x00C000, 0x008000, u"черепаха", false},
    {13, u" Поднять перо", 7, 276, 97, 21, false, 0xC0C0FF, 0x8080FF, u"поднять перо", true},
    {14, u" Опустить перо", 7, 297, 97, 21, false, 0x8080FF, 0x4F5293, u"опустить перо", true},
    {15, u" Спрятать", 7, 318, 97, 21, false, 0x88B7DA, 0x5D8AAB, u"спрятать ", false},
    {16, u" Показать", 7, 339, 97, 21, false, 0x5B7581, 0x3D596E, u"показать ", false},
    {17, u" Событие", 7, 376, 97, 21, false, 0x00C0C0, 0x108598, u"событие ", false},
    {18, u" Конец события", 7, 397, 97, 21, false, 0xC0C0FF, 0x6993C7, u"конец события", true},
    {19, u" Перейти к", 7, 434, 97, 21, false, 0x90A0F0, 0x7070FF, u"перейти к ", false},
}};

QString PaletteText(const PaletteEntry& entry) {
    QString text = QString::fromUtf16(entry.text);
    // For example, entry 10 inserts "конец условия" followed by CR LF, so the caret moves to a new
    // line.
    if (entry.lineBreak) text += QStringLiteral("\r\n");
    return text;
}

CommandPalette::CommandPalette(QWidget* parent) : QWidget(parent) {
    resize(111, 464);
    for (const PaletteEntry& e : PaletteEntries) {
        // Each label is a child of the palette, which owns it and paints it over the background
        // picture.
        auto* label = new GraphicLabel(this);
        label->setGeometry(e.x, e.y, e.width, e.height);
        label->setCaptionFont(PaletteFont(e.large));
        label->setCaption(QString::fromUtf16(e.caption));
        // QColor::fromRgb(QRgb) ignores the alpha byte, so the 0xRRGGBB table values give opaque
        // colours.
        label->setForeBackgroundColor(QColor::fromRgb(e.back));
        label->setDownBackgroundColor(QColor::fromRgb(e.pressed));
        label->setForeLabelColor(Qt::black);
        label->setDownLabelColor(Qt::black);
        label->setMoveLabelColor(Qt::white);
        label->setBevel(true);
        const QString text = PaletteText(e);
        // A release over the caption's text counts like one over the rest of the entry.
        auto released = [this, text] { emit EntryReleased(text); };
        connect(label, &GraphicLabel::MouseUp, this, released);
        connect(label, &GraphicLabel::LabelMouseUp, this, released);
        // The slot comes from the entry's number, not its position in the table. The numbers must
        // be 1 to 20 and distinct so that each slot is filled exactly once.
        entries_[e.number - 1] = label;
    }
}

void CommandPalette::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, UiArt(QStringLiteral("palette")));
}

}  // namespace ziglet
