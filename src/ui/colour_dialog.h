// The RGB colour dialog: three scroll bars and three number
// boxes kept in step, a swatch, and OK that types "цвет RGB(r, g, b)".
#pragma once

#include <array>

#include "ui/tool_dialog.h"

class QFrame;
class QLineEdit;
class QScrollBar;

namespace ziglet {

class ColourDialog : public ToolDialog {
    Q_OBJECT
public:
    explicit ColourDialog(PanelWindow& window);

    // k = 1, 2, 3: red, green, blue.
    QScrollBar* scrollBar(int k) const { return bars_[k - 1]; }
    QLineEdit* numberBox(int k) const { return boxes_[k - 1]; }
    QFrame* swatch() const { return swatch_; }
    GraphicButton* okButton() const { return ok_; }

private:
    void BarMoved(int k);
    void BoxEdited(int k);
    void Recolour();
    void Ok();

    QFrame* swatch_;
    std::array<QScrollBar*, 3> bars_{};
    std::array<QLineEdit*, 3> boxes_{};
    GraphicButton* ok_;
};

}  // namespace ziglet
