#include "ui/library_panel.h"

#include <QPainter>

#include "ui/art.h"

namespace ziglet {

namespace {

QLabel* Picture(QWidget* parent, const QString& art, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setPixmap(UiArt(art));
    label->setGeometry(place);
    return label;
}

}  // namespace

LibraryPanel::LibraryPanel(QWidget* parent)
    : QWidget(parent),
      picBox1_(Picture(this, QStringLiteral("tab_pictures"), QRect(0, 0, 58, 34))),
      picBox2_(Picture(this, QStringLiteral("tab_backgrounds"), QRect(58, 0, 58, 33))),
      picBox3_(Picture(this, QStringLiteral("marker_pictures"), QRect(0, 32, 139, 11))),
      picBox4_(Picture(this, QStringLiteral("marker_backgrounds"), QRect(0, 32, 139, 11))),
      previewBox_(new QWidget(this)),
      scroll_(new QScrollBar(Qt::Vertical, this)) {
    resize(145, 360);
    // The lock moves the focus here so that the editor loses it.
    picBox1_->setFocusPolicy(Qt::ClickFocus);
    picBox1_->setToolTip(QStringLiteral(" Библиотека картинок "));
    picBox2_->setToolTip(QStringLiteral(" Библиотека фонов"));
    picBox4_->hide();
    previewBox_->setGeometry(11, 45, 100, 300);
    for (int i = 0; i < 3; ++i) {
        auto* preview = new QLabel(previewBox_);
        preview->setGeometry(0, 100 * i, 100, 100);
        preview->setAlignment(Qt::AlignCenter);
        preview->setAutoFillBackground(true);
        QPalette p = preview->palette();
        p.setColor(QPalette::Window, Qt::black);
        preview->setPalette(p);
        previews_[i] = preview;
    }
    scroll_->setGeometry(111, 45, 18, 300);
    scroll_->setRange(1, 1);
    scroll_->setEnabled(false);
}

void LibraryPanel::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, UiArt(QStringLiteral("library")));
}

}  // namespace ziglet
