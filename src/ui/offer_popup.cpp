/*
 * Builds and places the popup of offers, a list above a one-line hint, neither of which takes the
 * focus. SetOffers fills and colours the rows by style and fixes the list's size from the widest
 * text and at most RowsShown rows. ShowAt then places the frame under or above the line, inside
 * the parent. The editor moves the highlight through MoveHighlight and reads it with
 * highlighted(); a mouse click on a row comes out as Clicked with its text.
 */
#include "ui/offer_popup.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/ui_fonts.h"
#include "ui/word_palette.h"

namespace ziglet {

namespace {

constexpr QRgb BackColour = qRgb(250, 250, 246);
constexpr QRgb BorderColour = qRgb(128, 136, 170);
constexpr QRgb HighlightColour = qRgb(62, 86, 170);
constexpr QRgb HintColour = qRgb(110, 110, 120);
constexpr QRgb FileColour = qRgb(60, 60, 80);
constexpr int TextMargin = 14;  // the item's padding and the list's frame

}  // namespace

OfferPopup::OfferPopup(QWidget* parent)
    : QFrame(parent), list_(new QListWidget(this)), hint_(new QLabel(this)) {
    // With no focus on the frame or the list, keys typed while the popup is open keep going to the
    // editor.
    setFocusPolicy(Qt::NoFocus);
    // Qt style sheets write the namespace's "::" as "--", so this rule selects this class only and
    // not its children.
    setStyleSheet(QStringLiteral("ziglet--OfferPopup { background: rgb(%1, %2, %3);"
                                 " border: 1px solid rgb(%4, %5, %6); border-radius: 3px; }")
                      .arg(qRed(BackColour))
                      .arg(qGreen(BackColour))
                      .arg(qBlue(BackColour))
                      .arg(qRed(BorderColour))
                      .arg(qGreen(BorderColour))
                      .arg(qBlue(BorderColour)));
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    QPalette p = list_->palette();
    // Both colour groups are set so that the highlight looks the same whether or not the window is
    // active.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, BackColour);
        p.setColor(group, QPalette::Highlight, HighlightColour);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    list_->setPalette(p);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit Clicked(item->text()); });

    hint_->setText(QStringLiteral("Tab или Enter — вставить, Esc — закрыть"));
    hint_->setFont(WorkbenchFont(11, false));
    hint_->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: transparent;"
                                        " border-top: 1px solid rgb(222, 222, 230);"
                                        " padding: 2px 4px 1px 4px;")
                             .arg(qRed(HintColour))
                             .arg(qGreen(HintColour))
                             .arg(qBlue(HintColour)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    layout->addWidget(list_);
    layout->addWidget(hint_);
    hide();
}

void OfferPopup::SetOffers(const std::vector<Entry>& entries, bool highlight, const QFont& font,
                           const WordPalette& palette) {
    list_->clear();
    list_->setFont(font);
    QFont bold = font;
    bold.setBold(true);
    for (const Entry& entry : entries) {
        auto* item = new QListWidgetItem(entry.text, list_);
        switch (entry.style) {
            case OfferStyle::Word:
                item->setForeground(palette[WordKind::Keyword].colour);
                item->setFont(bold);
                break;
            case OfferStyle::Name:
                item->setForeground(palette[WordKind::Name].colour);
                break;
            case OfferStyle::File:
                item->setForeground(QColor(FileColour));
                break;
            case OfferStyle::Label:
                item->setForeground(palette[WordKind::Label].colour);
                item->setFont(bold);
                break;
        }
    }
    // With highlight false no row is current, so highlighted() stays empty until MoveHighlight
    // sets a row.
    if (highlight && list_->count() > 0) list_->setCurrentRow(0);

    // Widths are measured in bold, the widest face used, starting from the hint's width so that
    // the hint line is never cut.
    const QFontMetrics metrics(bold);
    int width = hint_->sizeHint().width();
    for (const Entry& entry : entries)
        width = std::max(width, metrics.horizontalAdvance(entry.text) + TextMargin);
    const int rows = std::min(int(entries.size()), RowsShown);
    if (int(entries.size()) > RowsShown) width += list_->verticalScrollBar()->sizeHint().width();
    // All rows have one height, so row 0 stands for all of them. With 10 entries of height 20,
    // rows is 7, the list is 7*20+2 = 142 high, and it is widened by a scroll bar.
    const int rowHeight = entries.empty() ? 0 : list_->sizeHintForRow(0);
    list_->setFixedSize(width, rows * rowHeight + 2);
    // The frame is fitted around the fixed list and the hint before ShowAt reads its size.
    adjustSize();
}

void OfferPopup::ShowAt(const QRect& line, int left) {
    const QWidget* area = parentWidget();
    int y = line.bottom() + 1;
    // The popup goes below the line if it fits, otherwise above it, and never past the parent's
    // top.
    if (y + height() > area->height()) y = std::max(0, line.top() - height());
    // It stays inside the parent horizontally and sits at x = 0 when it is wider than the parent.
    const int x = std::clamp(left, 0, std::max(0, area->width() - width()));
    move(x, y);
    show();
    raise();
}

void OfferPopup::MoveHighlight(int rows) {
    if (list_->count() == 0) return;
    // With no current row, a move down lands on the first row rather than further on: rows 7 gives
    // 0, not 6.
    const int row = list_->currentRow() < 0 && rows > 0 ? 0 : list_->currentRow() + rows;
    list_->setCurrentRow(std::clamp(row, 0, list_->count() - 1));
}

QString OfferPopup::highlighted() const {
    const QListWidgetItem* item = list_->currentItem();
    // An item that is current but not selected counts as no highlight.
    return item && item->isSelected() ? item->text() : QString();
}

QStringList OfferPopup::texts() const {
    QStringList all;
    for (int i = 0; i < list_->count(); ++i) all << list_->item(i)->text();
    return all;
}

}  // namespace ziglet
