/*
 * Keeps a run's watched values, with a flag for each row that the last update changed, and serves
 * them to a two-column table: the name, then the value. When Update is given a list of another
 * length, it resets the whole model and measures the names again. Otherwise it signals only the
 * span of rows that differ. Forget empties both lists, so the next Update takes the reset path.
 */
#include "ui/values_model.h"

#include <QColor>
#include <QFontMetrics>
#include <algorithm>

namespace ziglet {

namespace {

const QColor ChangedBack(255, 214, 80);
const QColor ChangedText(60, 30, 0);
const QColor OwnerText(150, 170, 230);

}  // namespace

void ValuesModel::Update(std::vector<WatchedValue> values, bool markChanges) {
    std::vector<bool> changed =
        markChanges ? ChangedValues(values_, values) : std::vector<bool>(values.size(), false);
    if (values.size() != values_.size()) {
        // Another program: the names column is measured again, once.
        nameWidth_ = 0;
        const QFontMetrics metrics(font_);
        for (const WatchedValue& v : values)
            nameWidth_ = std::max(nameWidth_, metrics.horizontalAdvance(v.FullName()));
        beginResetModel();
        values_ = std::move(values);
        changed_ = std::move(changed);
        endResetModel();
        return;
    }
    // Only the rows that differ from what the view shows are repainted.
    int first = -1, last = -1;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].value == values_[i].value && changed[i] == changed_[i]) continue;
        if (first < 0) first = int(i);
        last = int(i);
    }
    values_ = std::move(values);
    changed_ = std::move(changed);
    // A single dataChanged covers everything from first to last, even unchanged rows between them:
    // if rows 2 and 7 differ, rows 2 to 7 are repainted in both columns.
    if (first >= 0) emit dataChanged(index(first, 0), index(last, 1));
}

void ValuesModel::Forget() {
    beginResetModel();
    values_.clear();
    changed_.clear();
    endResetModel();
}

int ValuesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(values_.size());
}

int ValuesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ValuesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(values_.size())) return {};
    const WatchedValue& v = values_[index.row()];
    const bool isChanged = changed(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? v.FullName() : v.value;
        case Qt::BackgroundRole:
            return isChanged ? QVariant(ChangedBack) : QVariant();
        case Qt::ForegroundRole:
            // A changed row's text is dark on the yellow in both columns. In other rows, names
            // that are not variables are drawn in the pale blue, and values are always white.
            if (isChanged) return ChangedText;
            return v.group == WatchedValue::Group::Variable || index.column() == 1
                       ? QVariant(QColor(Qt::white))
                       : QVariant(OwnerText);
        case Qt::ToolTipRole:
            return v.FullName() + QStringLiteral(" = ") + v.value;
        default:
            return {};
    }
}

}  // namespace ziglet
