// The panel "Значения" on the game screen: every variable, the turtle and every
// picture with their values as the language writes them, a value the last line
// changed highlighted. Thousands of rows scroll; only the rows in view are
// drawn, so an open panel costs a run little.
#pragma once

#include "ui/floating_panel.h"
#include "ui/values_model.h"

class QTableView;

namespace ziglet {

class Machine;

class ValuesPanel : public FloatingPanel {
    Q_OBJECT
public:
    explicit ValuesPanel(QWidget* parent);

    // The machine's values now; `markChanges` highlights what differs from the last look.
    void Update(const Machine& m, bool markChanges);
    void Forget() { model_.Forget(); }
    const ValuesModel& model() const { return model_; }
    QTableView* view() const { return view_; }

private:
    ValuesModel model_;
    QTableView* view_;
};

}  // namespace ziglet
