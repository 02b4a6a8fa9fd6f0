// What the window tells about itself and its maker: the control panel with the
// maker's name and the version panel, which slide out from the left edge of the
// banner when the corner buttons are released, and the maker's link in the
// bottom right corner. The panel and the link open the maker's web page, the
// program's own page that ships with it, in the desktop's browser; F1 opens
// the same page in the workbench's own manual window.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "ui/click_label.h"
#include "ui/panel_slide.h"

namespace ziglet {

class Banner;
class GraphicButton;
class ManualWindow;
class PanelWindow;

// The maker's name, lighter while the pointer is over it.
class MakerLink : public ClickLabel {
    Q_OBJECT
public:
    static constexpr QRgb RestColour = 0xBCBFE2;   // RGB(188,191,226)
    static constexpr QRgb HoverColour = 0xD7D9EE;  // RGB(215,217,238)

    explicit MakerLink(QWidget* parent);
    QColor colour() const;
    void setColour(QRgb colour);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// The maker's web page: the page beside the executable, or the installed one.
QUrl MakerPage();

class AboutPanels : public QObject {
    Q_OBJECT
public:
    // The corner's buttons slide the panels out.
    AboutPanels(PanelWindow& window, Banner* banner, GraphicButton* showControl,
                GraphicButton* showEmpty);

    // One tick of each panel's slide timer.
    void StepControlPanelSlide();
    void StepVersionPanelSlide();
    // The page is asked of the desktop's browser; a failure is not reported.
    void OpenWebPage(const QUrl& address);
    // The manual in the workbench's own window, made when first wanted.
    void OpenManual(const QUrl& address);
    ManualWindow* manualWindow() const { return manual_; }

    QTimer& controlSlideTimer() { return controlSlideTimer_; }
    QTimer& versionSlideTimer() { return versionSlideTimer_; }
    const PanelSlide& slide() const { return slide_; }
    ClickLabel* controlPanel() const { return controlPanel_; }
    QLabel* controlTab() const { return controlTab_; }
    QWidget* versionPanel() const { return versionPanel_; }
    QLabel* versionTab() const { return versionTab_; }
    QLabel* versionLabel() const { return version_; }
    MakerLink* link() const { return link_; }

    // How an address is opened; tests look instead of starting a browser.
    std::function<void(const QUrl&)> openUrl;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlacePanels();

    PanelWindow& window_;
    PanelSlide slide_;
    QTimer controlSlideTimer_;
    QTimer versionSlideTimer_;
    ClickLabel* controlPanel_;
    QLabel* controlTab_;
    QWidget* versionPanel_;
    QLabel* version_;
    QLabel* versionTab_;
    MakerLink* link_;
    ManualWindow* manual_ = nullptr;
};

}  // namespace ziglet
