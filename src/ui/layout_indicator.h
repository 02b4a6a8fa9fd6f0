// The keyboard layout indicator in the window's bottom right corner: En
// and Ru at the same place, one shown at a time. Clicking it
// switches the layout; KeyboardStat forces the active layout to one of the two
// after key releases outside a run and at start-up. While Russian is on, keys
// typed into the workbench's text boxes give the letters of the Russian layout.
#pragma once

#include <QObject>
#include <functional>

#include "ui/keyboard_layout.h"

class QWidget;

namespace ziglet {

class ClickLabel;

class LayoutIndicator : public QObject {
    Q_OBJECT
public:
    // Both pictures are made in `window`; only its text boxes are translated.
    explicit LayoutIndicator(QWidget* window);
    ~LayoutIndicator() override;

    void KeyboardStat();
    // The clicks on En and on Ru.
    void EnglishClicked();
    void RussianClicked();

    ClickLabel* englishMark() const { return english_; }
    ClickLabel* russianMark() const { return russian_; }
    KeyboardLayout& layout() { return layout_; }

    // Gives the editor the focus if it is enabled (after a click).
    std::function<void()> focusEditor;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRussian(bool russian);
    bool IsTextBox(QObject* object) const;

    QWidget* window_;
    ClickLabel* english_;
    ClickLabel* russian_;
    KeyboardLayout layout_;
    bool resending_ = false;
};

}  // namespace ziglet
