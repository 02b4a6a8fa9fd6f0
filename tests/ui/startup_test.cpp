// Start-up: the program folder, the activation's folder check and messages,
// the splash's hand-over, the two slide-out panels and the maker's link.
#include <QDir>
#include <QMouseEvent>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "support/test_files.h"
#include "ui/about_panels.h"
#include "ui/banner.h"
#include "ui/graphic_button.h"
#include "ui/layout_indicator.h"
#include "ui/library_panel.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/program_folder.h"
#include "ui/start_up.h"
#include "ui/ui_test_main.h"
#include "version.h"

using namespace ziglet;

namespace {

// Sends a buttonless move straight to the widget, so hover handling runs without the real cursor;
// the global point is mapped from the same local point so the two agree.
void MoveOver(QWidget* w, QPoint at = QPoint(2, 2)) {
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A file of one byte, its folders made first.
void PlaceFile(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(WriteFile(path, "x"));
}

// Notes whether a splash was shown, and whether it was still up when a main
// window was shown.
struct SplashWatch : QObject {
    // Both flags start false and are only ever set, so one Show of each kind is enough to raise
    // them.
    bool splashShown = false, splashAtMainWindow = false;
    // Returns false in every case, so the watched widgets still get their events; only Show events
    // are looked at, and when a MainWindow shows, every top-level widget is scanned for a visible
    // splash.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (qobject_cast<QSplashScreen*>(watched)) splashShown = true;
        if (qobject_cast<MainWindow*>(watched))
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<QSplashScreen*>(top) && top->isVisible())
                    splashAtMainWindow = true;
        return false;
    }
};

// The panels' places in pixels: control panel (window), its tab, version panel, its tab (banner).
using Places = std::array<int, 4>;

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a new temporary program folder and a shown window, so slide state, messages
    // and files do not carry over from one test to the next.
    void init();
    void cleanup();
    void programFolder();
    void firstStartMakesThePictureFolder();
    void foldersThatCannotBeMadeAreToldAsSuch();
    void emptyPictureFolderIsTold();
    void picturesFillTheLibraryWithoutMessage();
    void startUpHandsOverFromTheSplash();
    void captionAndVersion();
    void controlPanelSlidesOutAndBack();
    void versionButtonFirstBringsTheControlPanelIn();
    void controlButtonFirstBringsTheVersionPanelIn();
    void secondClickDuringASlideChangesNothing();
    void makerLinkColours();
    void panelAndLinkOpenThePage();

private:
    Places PanelPlaces() const;
    // ActivateWorkbench runs on the temporary folder, which the tests then treat as the program
    // folder.
    void Activate() { ActivateWorkbench(*w_, folder_->path()); }
    QString Pictures() const { return QDir(folder_->path()).filePath(QStringLiteral("Картинки")); }
    AboutPanels* about() const { return w_->about(); }

    QTemporaryDir* folder_ = nullptr;
    MainWindow* w_ = nullptr;
};

void StartUpTest::init() {
    folder_ = new QTemporaryDir;
    w_ = new MainWindow;
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
}

// The window is deleted first, then the temporary directory, which removes its files as it goes.
void StartUpTest::cleanup() {
    delete w_;
    delete folder_;
}

// The left x of each widget, in the order Places names them, read from the live widgets.
Places StartUpTest::PanelPlaces() const {
    return {about()->controlPanel()->x(), about()->controlTab()->x(), about()->versionPanel()->x(),
            about()->versionTab()->x()};
}

// All paths live under one temporary root: bin stands for the executable's folder, share/ziglet
// for shipped content beside it and data/Ziglet for the user's folder.
void StartUpTest::programFolder() {
    const QTemporaryDir root;
    const QString bin = QDir(root.path()).filePath(QStringLiteral("bin"));
    const QString shipped = QDir(root.path()).filePath(QStringLiteral("share/ziglet"));
    const QString data = QDir(root.path()).filePath(QStringLiteral("data/Ziglet"));
    QDir().mkpath(bin);
    // A build: the executable's own folder, nothing copied.
    QCOMPARE(ChooseProgramFolder(bin, QString(), data), bin);
    // A writable executable folder is used as it is, so the user's folder is not made.
    QVERIFY(!QFileInfo::exists(data));
    // Nothing ships yet, so no shipped folder is found.
    QCOMPARE(ShippedContentFolder(bin), QString());

    // Installed: the user's folder, filled with what ships on first start only.
    PlaceFile(QDir(shipped).filePath(QStringLiteral("Картинки/кот.bmp")));
    PlaceFile(QDir(shipped).filePath(QStringLiteral("Проекты/квадрат.txt")));
    // Once share/ziglet holds files it is found from bin; the comparison with cleanPath keeps "."
    // and ".." segments from mattering.
    QCOMPARE(ShippedContentFolder(bin), QDir::cleanPath(shipped));
    QCOMPARE(ChooseProgramFolder(bin, shipped, data), data);
    // The copy is writable even though it came from the shipped folder.
    QVERIFY(QFileInfo(QDir(data).filePath(QStringLiteral("Картинки/кот.bmp"))).isWritable());
    QVERIFY(QFileInfo::exists(QDir(data).filePath(QStringLiteral("Проекты/квадрат.txt"))));
    // Removing a copied picture and choosing again must not bring it back, so shipped content is
    // not copied a second time.
    QVERIFY(QFile::remove(QDir(data).filePath(QStringLiteral("Картинки/кот.bmp"))));
    QCOMPARE(ChooseProgramFolder(bin, shipped, data), data);
    QVERIFY(!QFileInfo::exists(QDir(data).filePath(QStringLiteral("Картинки/кот.bmp"))));

    // An executable's folder that cannot be written: the user's folder.
    const QString gone = QDir(root.path()).filePath(QStringLiteral("gone"));
    // "gone" was never created, so it cannot be written and the user's folder is chosen instead.
    QCOMPARE(ChooseProgramFolder(gone, QString(), data), data);

    // Nothing is said when all went well; a folder that cannot be made is told.
    QString problem = QStringLiteral("before");
    const QString fresh = QDir(root.path()).filePath(QStringLiteral("fresh/Ziglet"));
    QCOMPARE(ChooseProgramFolder(bin, shipped, fresh, &problem), fresh);
    QCOMPARE(problem, QString());
    const QString blocked = QDir(bin).filePath(QStringLiteral("Ziglet"));
    PlaceFile(blocked);  // a file where the folder should be made inside
    const QString inside = QDir(blocked).filePath(QStringLiteral("data"));
    // The requested path is still returned; the problem names the folder that could not be made
    // and the file-blocked bin/Ziglet as the place to check.
    QCOMPARE(ChooseProgramFolder(bin, shipped, inside, &problem), inside);
    QCOMPARE(problem, QStringLiteral("Не могу создать папку ") + inside +
                          QStringLiteral(".\r\nПроверьте, можно ли записывать в папку ") + blocked +
                          QStringLiteral("."));
}

void StartUpTest::foldersThatCannotBeMadeAreToldAsSuch() {
    // A file of that name stands where the folder should be.
    PlaceFile(Pictures());
    // This message names only Картинки, followed by the program folder to check, unlike the full
    // path in ChooseProgramFolder's message.
    Activate();
    QCOMPARE(w_->messagePanel()->text(),
             QStringLiteral("Не могу создать папку Картинки.\r\nПроверьте, можно ли записывать "
                            "в папку ") +
                 folder_->path() + QStringLiteral("."));
}

void StartUpTest::firstStartMakesThePictureFolder() {
    // Text goes into the editor before activation so the undo texts can be checked to start from
    // it.
    w_->editor()->setPlainText(QStringLiteral("вперед 10"));
    Activate();
    QVERIFY(QFileInfo(Pictures()).isDir());
    QVERIFY(w_->messagePanel()->isVisible());
    QCOMPARE(w_->messagePanel()->text(),
             QStringLiteral("Папка Картинки не обнаружена и создана заново.\r\n"
                            "Положите в нее файлы картинок в формате bmp."));
    // The message panel counts as a dialog being shown.
    QVERIFY(w_->dialogShown());
    QCOMPARE(w_->library()->libraryFolder(), Pictures());
    // An empty library leaves nothing to scroll.
    QVERIFY(!w_->library()->scrollBar()->isEnabled());
    // The remaining steps ran at once: the undo texts and the keyboard layout.
    QCOMPARE(w_->textService().currentText, QStringLiteral("вперед 10"));
    QCOMPARE(w_->textService().previousText, QStringLiteral("вперед 10"));
    QVERIFY(w_->layoutIndicator()->englishMark()->isVisible());
    QVERIFY(!w_->layoutIndicator()->russianMark()->isVisible());
    QCOMPARE(w_->host().ProgramFolder(), folder_->path());
}

// The folder exists but holds no files, which gives a different message from a missing folder.
void StartUpTest::emptyPictureFolderIsTold() {
    QDir().mkpath(Pictures());
    Activate();
    QCOMPARE(w_->messagePanel()->text(),
             QStringLiteral("Файлы в папке Картинки не обнаружены.\r\n"
                            "Положите в папку Картинки файлы в формате bmp."));
    QVERIFY(w_->messagePanel()->isVisible());
}

void StartUpTest::picturesFillTheLibraryWithoutMessage() {
    QDir().mkpath(Pictures());
    QImage cat(32, 24, QImage::Format_RGB32);
    cat.fill(Qt::red);
    // A 32 by 24 bitmap, so the preview's tooltip can be checked for the file name followed by
    // width x height.
    QVERIFY(cat.save(QDir(Pictures()).filePath(QStringLiteral("кот.bmp"))));
    Activate();
    QVERIFY(!w_->messagePanel()->isVisible());
    QVERIFY(!w_->dialogShown());
    // Previews are filled after activation returns, so the test waits until none is pending before
    // reading the first one.
    QTRY_VERIFY(!w_->library()->previewsPending());
    QCOMPARE(w_->library()->preview(1)->toolTip(), QStringLiteral("кот.bmp 32x24"));
    QVERIFY(w_->library()->preview(1)->isEnabled());
}

void StartUpTest::startUpHandsOverFromTheSplash() {
    w_->machine().run.turbo = false;
    // The splash is up while the main window is built and comes up.
    SplashWatch watch;
    // Installed on the application, the filter sees Show events of every widget StartUp creates;
    // it is removed before the checks.
    qApp->installEventFilter(&watch);
    const auto window = StartUp();
    qApp->removeEventFilter(&watch);
    QVERIFY(watch.splashShown);
    QVERIFY(watch.splashAtMainWindow);
    QVERIFY(window->isVisible());
    QVERIFY(window->machine().run.turbo);
    // After StartUp returns, no splash is left visible.
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QSplashScreen*>(top) || !top->isVisible());
    // StartUp chooses a program folder itself, with no folder given by the test.
    QVERIFY(!window->host().ProgramFolder().isEmpty());
}

void StartUpTest::captionAndVersion() {
    QCOMPARE(w_->windowTitle(), QStringLiteral(" Ziglet " ZIGLET_VERSION " beta"));
    QCOMPARE(about()->versionLabel()->text(), QStringLiteral("1.3 beta"));
    QCOMPARE(about()->versionLabel()->pos(), QPoint(30, 21));
    QCOMPARE(about()->versionPanel()->size(), QSize(124, 63));
    // At rest the control panel, 288 wide at x -283, shows its last 5 pixels, where its tab
    // starts; the version panel, 124 wide at -112, shows 12, where its tab sits.
    QCOMPARE(about()->controlPanel()->size(), QSize(288, 63));
    QCOMPARE(about()->controlPanel()->parentWidget(), w_);
    QCOMPARE(about()->versionPanel()->parentWidget(), w_->banner());
    // At rest only the panels' right edges reach into the window.
    QCOMPARE(PanelPlaces(), (Places{-283, 5, -112, 12}));
    // The corner buttons lie above the control panel.
    const QPoint corner = w_->showControlButton()->mapTo(w_, QPoint(8, 8));
    QVERIFY(w_->showControlButton()->isAncestorOf(w_->childAt(corner)) ||
            w_->childAt(corner) == w_->showControlButton());
}

void StartUpTest::controlPanelSlidesOutAndBack() {
    // The manual steps run with no event loop between them, so the timer adds no ticks of its own
    // to the count.
    QTest::mouseClick(w_->showControlButton(), Qt::LeftButton);
    QVERIFY(about()->controlSlideTimer().isActive());
    // Eleven ticks leave the slide running and the panel not yet counted as out; the twelfth ends
    // it.
    for (int tick = 1; tick <= 11; ++tick) about()->StepControlPanelSlide();
    QVERIFY(about()->controlSlideTimer().isActive());
    QVERIFY(!about()->slide().control.out);
    about()->StepControlPanelSlide();
    QVERIFY(!about()->controlSlideTimer().isActive());
    QVERIFY(about()->slide().control.out);
    // Out, the control panel sits at 10 and its tab at 298, which is 10 plus the panel's 288.
    QCOMPARE(PanelPlaces(), (Places{10, 298, -112, 12}));
    // Out, the panel covers the banner's left part.
    QCOMPARE(w_->childAt(100, 30), about()->controlPanel());

    QTest::mouseClick(w_->showControlButton(), Qt::LeftButton);
    // Going back takes the same twelve ticks.
    for (int tick = 1; tick <= 12; ++tick) about()->StepControlPanelSlide();
    QVERIFY(!about()->controlSlideTimer().isActive());
    QVERIFY(!about()->slide().control.out);
    QCOMPARE(PanelPlaces(), (Places{-283, 5, -112, 12}));
}

// A PanelSlide on its own, without widgets, so its values can be stepped and read directly.
void StartUpTest::versionButtonFirstBringsTheControlPanelIn() {
    PanelSlide slide;
    // Runs the control slide to its end, which puts the control panel out.
    while (!slide.StepControlPanelSlide()) {
    }
    QVERIFY(slide.control.out);
    // Twelve ticks bring the control panel in; the version panel makes its
    // first step on the twelfth and is out after the seventeenth.
    int ticks = 0;
    // The loop stops when StepVersionPanelSlide reports the slide finished, and each call is
    // counted.
    for (bool stopped = false; !stopped;) {
        stopped = slide.StepVersionPanelSlide();
        ++ticks;
        if (ticks < 12) QVERIFY(slide.control.out && slide.version.left == -1680);
        if (ticks == 12) QCOMPARE(slide.version.left, -1680 + 305);
        QVERIFY(ticks <= 17);
    }
    // Eleven ticks move only the control panel, the twelfth finishes it and starts the version
    // panel, and ticks 12 to 17 are the version panel's six steps, as many as it takes alone.
    QCOMPARE(ticks, 17);
    QCOMPARE(slide.control.left, PanelSlide::ControlRest);
    QCOMPARE(slide.version.left, 150);
    QCOMPARE(slide.version.tabLeft, 2010);
    // Both flags change: the version panel is out and the control panel no longer is.
    QVERIFY(slide.version.out && !slide.control.out);
}

void StartUpTest::controlButtonFirstBringsTheVersionPanelIn() {
    QTest::mouseClick(w_->showEmptyButton(), Qt::LeftButton);
    QVERIFY(about()->versionSlideTimer().isActive());
    // The version panel alone takes six ticks; out, it sits at 10 and its tab at 134, which is 10
    // plus its 124.
    for (int tick = 1; tick <= 6; ++tick) about()->StepVersionPanelSlide();
    QVERIFY(!about()->versionSlideTimer().isActive());
    QCOMPARE(PanelPlaces(), (Places{-283, 5, 10, 134}));

    QTest::mouseClick(w_->showControlButton(), Qt::LeftButton);
    // Five ticks bring the version panel in while the control panel waits at rest.
    for (int tick = 1; tick <= 5; ++tick) about()->StepControlPanelSlide();
    QCOMPARE(about()->slide().control.left, PanelSlide::ControlRest);
    about()->StepControlPanelSlide();  // the version panel is in; the control panel's first step
    QVERIFY(!about()->slide().version.out);
    QCOMPARE(about()->slide().control.left, -4242 + 366);
    // Ticks 7 to 17 finish the control panel's slide, twelve steps counted from its first on tick
    // 6.
    for (int tick = 7; tick <= 16; ++tick) about()->StepControlPanelSlide();
    QVERIFY(about()->controlSlideTimer().isActive());
    about()->StepControlPanelSlide();
    QVERIFY(!about()->controlSlideTimer().isActive());
    QCOMPARE(PanelPlaces(), (Places{10, 298, -112, 12}));
}

void StartUpTest::secondClickDuringASlideChangesNothing() {
    QTest::mouseClick(w_->showControlButton(), Qt::LeftButton);
    // Real timers run here; the wait ends once the control panel has left its rest place, that is,
    // mid-slide.
    QTRY_VERIFY(about()->slide().control.left > PanelSlide::ControlRest);
    // A second click during the slide is ignored, so the slide ends out rather than turning back.
    QTest::mouseClick(w_->showControlButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!about()->controlSlideTimer().isActive(), 3000);
    QVERIFY(about()->slide().control.out);
    QCOMPARE(about()->controlPanel()->x(), 10);
    // Neither the lock nor a dialog stops a slide.
    w_->ShowMessage(QStringLiteral("Сообщение"));
    QVERIFY(w_->showEmptyButton()->isEnabled());
    QTest::mouseClick(w_->showEmptyButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!about()->versionSlideTimer().isActive(), 3000);
    // The version click still works: the control panel comes in and the version panel goes out.
    QVERIFY(about()->slide().version.out && !about()->slide().control.out);
}

void StartUpTest::makerLinkColours() {
    MakerLink* link = about()->link();
    // The link's place in the window and its resting colour.
    QCOMPARE(link->pos(), QPoint(606, 576));
    QCOMPARE(link->colour(), QColor(188, 191, 226));
    MoveOver(link);
    QCOMPARE(link->colour(), QColor(215, 217, 238));
    // Moving over the window away from the link brings the resting colour back.
    MoveOver(w_, QPoint(560, 300));
    QCOMPARE(link->colour(), QColor(188, 191, 226));
    // While a message is shown the background leaves the colour alone.
    MoveOver(link);
    w_->ShowMessage(QStringLiteral("Сообщение"));
    // With the message up, the same move leaves the hover colour in place.
    MoveOver(w_, QPoint(560, 300));
    QCOMPARE(link->colour(), QColor(215, 217, 238));
}

void StartUpTest::panelAndLinkOpenThePage() {
    QList<QUrl> opened;
    // openUrl is replaced by a lambda that only records the address, so the clicks open no
    // browser.
    about()->openUrl = [&](const QUrl& address) { opened << address; };
    QTest::mouseClick(about()->link(), Qt::LeftButton);
    // The click lands near the right edge of the 288-wide control panel.
    QTest::mouseClick(about()->controlPanel(), Qt::LeftButton, {}, QPoint(280, 30));
    QCOMPARE(opened.size(), 2);
    QVERIFY(opened[0].isLocalFile());
    QCOMPARE(QFileInfo(opened[0].toLocalFile()).fileName(), QStringLiteral("ziglet.html"));
    // The link and the panel both open the same local ziglet.html page.
    QCOMPARE(opened[1], opened[0]);
}

ZIGLET_UI_TEST(StartUpTest)
#include "startup_test.moc"
