// The rows of the panel "Значения": every watched value of the run, and which
// of them the last line changed. A run's rows keep their order, so an update
// changes cells in place and the view keeps its scroll.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <vector>

#include "run/run_values.h"

namespace ziglet {

class ValuesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The values now; with `markChanges` those that differ from the last ones
    // are highlighted until the next update.
    void Update(std::vector<WatchedValue> values, bool markChanges);
    // A new run: nothing counts as changed at its first look.
    void Forget();

    const std::vector<WatchedValue>& values() const { return values_; }
    // The widest name in `font`, measured when the rows last changed in number.
    void setFont(const QFont& font) { font_ = font; }
    int nameWidth() const { return nameWidth_; }
    bool changed(int row) const { return row < int(changed_.size()) && changed_[row]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<WatchedValue> values_;
    std::vector<bool> changed_;
    QFont font_;
    int nameWidth_ = 0;
};

}  // namespace ziglet
