/*
 * Sets up a read-only table over a ValuesModel inside a floating panel, with no focus, selection,
 * editing, headers, grid or horizontal scroll bar. The model is given the view's font, so the name
 * width it measures matches what is drawn. After each reset the name column is sized from that
 * width. Update hands the machine's values to the model.
 */
#include "ui/values_panel.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/ui_fonts.h"

namespace ziglet {

ValuesPanel::ValuesPanel(QWidget* parent)
    : FloatingPanel(QStringLiteral("Значения"), parent), view_(new QTableView(this)) {
    view_->setModel(&model_);
    view_->setFont(WorkbenchFont(13, false));
    model_.setFont(view_->font());
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        // The names as wide as the longest, up to half the panel.
        view_->setColumnWidth(0, std::min(model_.nameWidth() + 12, width() / 2 + 20));
    });
    view_->setFocusPolicy(Qt::NoFocus);
    view_->setSelectionMode(QAbstractItemView::NoSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setShowGrid(false);
    view_->setWordWrap(false);
    view_->setCornerButtonEnabled(false);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->hide();
    // Rows of one height are laid out without asking each one.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(18);
    view_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    // The value column takes whatever width the names leave.
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setColumnWidth(0, 120);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setStyleSheet(
        QStringLiteral("QTableView { background: transparent; color: white; border: none; }"
                       "QTableView::item { padding-left: 2px; }"));
    view_->setCursor(Qt::ArrowCursor);
    body()->addWidget(view_);
    resize(270, 300);
}

void ValuesPanel::Update(const Machine& m, bool markChanges) {
    model_.Update(WatchValues(m), markChanges);
}

}  // namespace ziglet
