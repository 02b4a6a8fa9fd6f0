/*
 * Builds the banner's two sliding panels, the maker's link along the foot of the window and the
 * manual window that F1 opens, and wires them to the corner buttons and the editor. Releasing a
 * corner button starts a precise timer. On each tick the timer advances slide_ by one step, moves
 * the panels and tabs to its positions and asks the window to focus its editor. The step that
 * reports the slide finished stops the timer. Clicks on the control panel or on the link pass
 * through MakerPage and OpenWebPage to openUrl. An event filter on the window returns the link to
 * its rest colour.
 */
#include "ui/about_panels.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <cmath>

#include "core/machine.h"
#include "ui/art.h"
#include "ui/banner.h"
#include "ui/graphic_button.h"
#include "ui/manual_key.h"
#include "ui/manual_window.h"
#include "ui/panel_window.h"
#include "ui/program_folder.h"
#include "ui/ui_fonts.h"

namespace ziglet {

namespace {

// The panels' slide timers tick at the pace of the palette slide: a 1 ms timer on a
// system clock of 15.6 ms, so that the slide is seen as a slide.
constexpr int SlideTick = 16;

// The page's file name, looked for first beside the executable and then in the shipped content
// folder.
const QString PageName = QStringLiteral("ziglet.html");

// Slide positions are kept in fifteenths of a pixel, and this rounds them to whole pixels: 225
// gives 15, and 23 (1.53) gives 2.
int Pixels(int fifteenths) {
    return int(std::lround(fifteenths / 15.0));
}

// Sizes the label to its picture so that placing it needs only its top-left corner; an unknown
// name gives a null pixmap and so a label of no size.
QLabel* PictureLabel(QLabel* label, const QString& art) {
    label->setPixmap(UiArt(art));
    label->resize(label->pixmap().size());
    return label;
}

// One plain part of the notice line, in the link's rest colour so that it reads as one line with
// the link, sized to its text and set on row 576, which the link shares.
QLabel* NoticeLabel(QWidget* parent, const QString& text, int x) {
    auto* label = new QLabel(text, parent);
    label->setFont(WorkbenchFont(11, true));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(MakerLink::RestColour));
    label->setPalette(p);
    label->adjustSize();
    label->move(x, 576);
    return label;
}

}  // namespace

// --- the maker's link --------------------------------------------------------------

MakerLink::MakerLink(QWidget* parent) : ClickLabel(parent) {
    setFont(WorkbenchFont(11, true));
    setCursor(Qt::PointingHandCursor);
    // Without tracking, mouseMoveEvent would arrive only while a button is held, and the hover
    // colour would never show.
    setMouseTracking(true);
    setColour(RestColour);
}

QColor MakerLink::colour() const {
    return palette().color(QPalette::WindowText);
}

void MakerLink::setColour(QRgb colour) {
    // An unchanged colour skips setPalette, so the steady stream of mouse moves over the link or
    // the window does not set the same palette again and again.
    if (this->colour() == QColor(colour)) return;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(colour));
    setPalette(p);
}

// Any move over the link lights it; nothing here dims it again, which the window's event filter
// does when the pointer moves over the window itself.
void MakerLink::mouseMoveEvent(QMouseEvent* event) {
    setColour(HoverColour);
    event->accept();
}

QUrl MakerPage() {
    // The page beside the executable wins; only when it is absent and a shipped folder is named is
    // that folder's copy used, whether or not the file exists there.
    const QString executable = QCoreApplication::applicationDirPath();
    QString page = QDir(executable).filePath(PageName);
    const QString shipped = ShippedContentFolder(executable);
    if (!QFileInfo::exists(page) && !shipped.isEmpty()) page = QDir(shipped).filePath(PageName);
    return QUrl::fromLocalFile(page);
}

// --- the panels ----------------------------------------------------------------------

AboutPanels::AboutPanels(PanelWindow& window, Banner* banner, GraphicButton* showControl,
                         GraphicButton* showEmpty)
    : QObject(window.widget()),
      window_(window),
      controlPanel_(new ClickLabel(window.widget())),
      controlTab_(new QLabel(banner)),
      versionPanel_(new QWidget(banner)),
      // The panel shows a shorter number than the window's caption.
      version_(new QLabel(QStringLiteral("1.3 beta"), versionPanel_)),
      versionTab_(new QLabel(banner)),
      link_(new MakerLink(window.widget())) {
    // The default hands the address to the desktop; tests replace openUrl to see the address
    // instead.
    openUrl = [](const QUrl& address) { QDesktopServices::openUrl(address); };

    PictureLabel(controlPanel_, QStringLiteral("control_panel"));
    controlPanel_->setCursor(Qt::PointingHandCursor);
    controlPanel_->setToolTip(QStringLiteral(" Страница программы "));
    // Above the banner, below the corner buttons.
    controlPanel_->stackUnder(showControl->parentWidget());
    PictureLabel(controlTab_, QStringLiteral("control_tab"));

    // A fixed grey box of 124 by 63 pixels, with the white version text set 30 across and 21 down
    // inside it.
    versionPanel_->resize(124, 63);
    versionPanel_->setAutoFillBackground(true);
    QPalette grey = versionPanel_->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    versionPanel_->setPalette(grey);
    version_->setFont(WorkbenchFont(16, true));
    QPalette white = version_->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    version_->setPalette(white);
    version_->adjustSize();
    version_->move(30, 21);
    PictureLabel(versionTab_, QStringLiteral("version_tab"));
    // Puts the panels and tabs at the slide's starting positions before anything is shown.
    PlacePanels();

    // A short notice of the maker: "© Мастерская Ziglet, 2026".
    NoticeLabel(window.widget(), QStringLiteral("©"), 591);
    link_->setText(QStringLiteral("Мастерская Ziglet"));
    link_->adjustSize();
    link_->move(606, 576);
    link_->setToolTip(QStringLiteral(" Страница программы "));
    // The closing text starts at the link's right edge, which is why the link's adjustSize must
    // come before its width is read here.
    NoticeLabel(window.widget(), QStringLiteral(", 2026"), 606 + link_->width());

    controlSlideTimer_.setInterval(SlideTick);
    controlSlideTimer_.setTimerType(Qt::PreciseTimer);
    versionSlideTimer_.setInterval(SlideTick);
    versionSlideTimer_.setTimerType(Qt::PreciseTimer);
    // Each tick moves the panels and then asks the window to focus its editor, so a click on a
    // corner button does not leave the keyboard away from the program.
    connect(&controlSlideTimer_, &QTimer::timeout, this, [this] {
        StepControlPanelSlide();
        window_.FocusEditorIfEnabled();
    });
    connect(&versionSlideTimer_, &QTimer::timeout, this, [this] {
        StepVersionPanelSlide();
        window_.FocusEditorIfEnabled();
    });
    // Starting a running timer again changes nothing.
    connect(showControl, &GraphicButton::MouseUp, this, [this] {
        if (!controlSlideTimer_.isActive()) controlSlideTimer_.start();
    });
    connect(showEmpty, &GraphicButton::MouseUp, this, [this] {
        if (!versionSlideTimer_.isActive()) versionSlideTimer_.start();
    });
    // The panel and the link open the same page, and MakerPage looks it up again on every click.
    connect(controlPanel_, &ClickLabel::Clicked, this, [this] { OpenWebPage(MakerPage()); });
    connect(link_, &ClickLabel::Clicked, this, [this] { OpenWebPage(MakerPage()); });
    // F1 in the editor opens the same page at the command under the caret,
    // in a window of our own: a browser started for a file may lose the section.
    new ManualKey(window.editor(), [this](const QUrl& address) { OpenManual(address); });
    // Lets eventFilter see the mouse moves that are sent to the window widget.
    window.widget()->installEventFilter(this);
}

// Moves all four widgets to slide_'s current offsets, converted from fifteenths to pixels; the top
// edge stays at 0.
void AboutPanels::PlacePanels() {
    controlPanel_->move(Pixels(slide_.control.left), 0);
    controlTab_->move(Pixels(slide_.control.tabLeft), 0);
    versionPanel_->move(Pixels(slide_.version.left), 0);
    versionTab_->move(Pixels(slide_.version.tabLeft), 0);
}

// The timer stops on the step that PanelSlide reports as the last, and the panels are still placed
// at that step's positions.
void AboutPanels::StepControlPanelSlide() {
    if (slide_.StepControlPanelSlide()) controlSlideTimer_.stop();
    PlacePanels();
}

// Same as the control panel's step, for the version panel and its own timer.
void AboutPanels::StepVersionPanelSlide() {
    if (slide_.StepVersionPanelSlide()) versionSlideTimer_.stop();
    PlacePanels();
}

// With an empty openUrl the click does nothing.
void AboutPanels::OpenWebPage(const QUrl& address) {
    if (openUrl) openUrl(address);
}

// The window is made on the first F1 and kept for later ones. Its openUrl calls OpenWebPage, so
// whatever this object's openUrl is also governs the manual window's opener.
void AboutPanels::OpenManual(const QUrl& address) {
    if (!manual_) {
        manual_ = new ManualWindow(window_.widget());
        manual_->openUrl = [this](const QUrl& page) { OpenWebPage(page); };
    }
    manual_->Open(address);
}

// Only moves sent to the window widget itself, while no dialog is shown and the machine is not
// running, dim the link. Returning false lets every event go on to the window as usual.
bool AboutPanels::eventFilter(QObject* watched, QEvent* event) {
    // The pointer over the window's own background: the link's rest colour.
    if (watched == window_.widget() && event->type() == QEvent::MouseMove &&
        !window_.dialogShown() && !window_.machine().run.running)
        link_->setColour(MakerLink::RestColour);
    return false;
}

}  // namespace ziglet
