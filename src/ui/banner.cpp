/*
 * Builds the fixed-size top banner. The banner picture is painted whole on each paint, five
 * caption labels sit along the band at y 64, and a right-aligned label shows the open file's name.
 * The first four labels are kept in order as the file commands and the fifth as the history
 * command, and the header's accessors hand them to the window that wires them.
 */
#include "ui/banner.h"

#include <QPainter>
#include <algorithm>

#include "ui/art.h"
#include "ui/graphic_label.h"
#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

// The band of the banner on which the file commands lie.
constexpr QRgb BandColour = qRgb(62, 86, 170);

}  // namespace

Banner::Banner(QWidget* parent) : QWidget(parent), fileName_(new QLabel(this)) {
    resize(637, 88);
    struct Command {
        const char16_t* caption;
        int x, width;
    };
    // The left edge and width of each command in pixels; the captions sit side by side with two
    // pixels between them, so the first ends at 40+56 = 96 and the next starts at 98.
    const Command commands[] = {{u"Новый", 40, 56},
                                {u"Открыть", 98, 68},
                                {u"Сохранить", 168, 78},
                                {u"Сохранить как", 248, 104},
                                {u"История", 354, 68}};
    std::array<GraphicLabel*, 5> labels{};
    for (int i = 0; i < 5; ++i) {
        auto* label = new GraphicLabel(this);
        label->setGeometry(commands[i].x, 64, commands[i].width, 21);
        label->setCaptionFont(WorkbenchFont(12, true));
        label->setCaption(QString::fromUtf16(commands[i].caption));
        // Centres the caption: a caption 40 pixels wide in the 56-wide "Новый" label starts at
        // (56-40)/2 = 8.
        label->captionLabel()->move((commands[i].width - label->captionLabel()->width()) / 2, 2);
        label->setForeBackgroundColor(QColor(BandColour));
        label->setDownBackgroundColor(QColor(40, 56, 120));
        label->setForeLabelColor(Qt::white);
        label->setDownLabelColor(QColor(255, 220, 90));
        label->setMoveLabelColor(QColor(255, 220, 90));
        label->setCursor(Qt::PointingHandCursor);
        labels[i] = label;
    }
    // The order matters, because fileCommand(index) promises New, Open, Save and Save as at 0 to
    // 3.
    std::copy_n(labels.begin(), 4, commands_.begin());
    history_ = labels[4];
    history_->setToolTip(QStringLiteral(" Прежние версии программы (Ctrl+H) "));
    // The right edge falls at 635, two pixels inside the banner's width of 637.
    fileName_->setGeometry(308, 46, 327, 17);
    fileName_->setFont(WorkbenchFont(12, true));
    fileName_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    fileName_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fileName_->setToolTip(QStringLiteral(" Имя открытого файла "));
    fileName_->setText(QStringLiteral("Файл без имени"));
}

void Banner::paintEvent(QPaintEvent*) {
    // UiArt keeps the picture in QPixmapCache, so repeated paints need not reload the file while
    // it stays cached.
    QPainter(this).drawPixmap(0, 0, UiArt(QStringLiteral("banner")));
}

}  // namespace ziglet
