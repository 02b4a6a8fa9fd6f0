// The second page of "Настройки": the window's scale (after a restart), the
// editor's palette and the reading font. It holds the choices until OK.
#pragma once

#include <QWidget>
#include <array>

#include "ui/looks.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace ziglet {

class LooksSample;

class LooksPage : public QWidget {
    Q_OBJECT
public:
    explicit LooksPage(QWidget* dialog);

    Looks chosen() const;
    void Show(const Looks& looks);
    // The factor Qt scales the window by now.
    void setScaleFactor(double factor) { scaleFactor_ = factor; }

    QPushButton* scale(int percent) const;
    QPushButton* palette(PaletteChoice choice) const { return palettes_[size_t(choice)]; }
    QCheckBox* readingFont() const { return readingFont_; }
    QLabel* scaleNote() const { return scaleNote_; }
    QLabel* fontNote() const { return fontNote_; }
    QPushButton* backButton() const { return back_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A scale whose window would not fit on the screen the window is on
    // cannot be chosen, so that nobody is left without the button back.
    void DisableScalesTooLarge();
    void ShowSample();

    std::array<QPushButton*, std::size(WindowScales)> scales_{};
    std::array<QPushButton*, std::size(AllPalettes)> palettes_{};
    QCheckBox* readingFont_;
    LooksSample* sample_;
    QLabel* scaleNote_;
    QLabel* fontNote_;
    QPushButton* back_;
    double scaleFactor_ = 1;
};

}  // namespace ziglet
