// The library panel Picture4: the tabs of the picture and background
// libraries, three previews and their scroll bar.
#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <array>

namespace ziglet {

class LibraryPanel : public QWidget {
    Q_OBJECT
public:
    explicit LibraryPanel(QWidget* parent);

    QLabel* picBox1() const { return picBox1_; }
    QLabel* picBox2() const { return picBox2_; }
    QLabel* preview(int n) const { return previews_[n - 1]; }
    QScrollBar* scrollBar() const { return scroll_; }

    // Redraws the previews of the current page (after every run).
    void ShowLibraryPage() {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* picBox1_;
    QLabel* picBox2_;
    QLabel* picBox3_;
    QLabel* picBox4_;
    QWidget* previewBox_;
    std::array<QLabel*, 3> previews_{};
    QScrollBar* scroll_;
};

}  // namespace ziglet
