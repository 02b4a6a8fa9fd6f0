// The picture and background libraries: which files count, which controls a
// folder enables, how a preview fits its image, what a double-click types, the
// folder messages, and the page kept across runs and locks.
#include <sys/stat.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/game_screen.h"
#include "ui/graphic_button.h"
#include "ui/library_panel.h"
#include "ui/main_window.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/ui_test_main.h"

using namespace ziglet;

namespace {

// Text the message panel must show when the Pictures folder holds no file at all;
// controlsFollowTheFileCount and vanishedFolderListsEmpty compare against it.
const QString NoPictures = QStringLiteral(
    "Файлы в папке Картинки не обнаружены.\r\nПоложите в папку Картинки файлы в формате bmp.");
// Text the panel ends on when the Backgrounds folder exists but is empty, including a folder the
// panel has just created.
const QString NoBackgrounds = QStringLiteral(
    "Файлы в папке Фоны не обнаружены.\r\nПоложите в нее файлы картинок в формате bmp.\r\n"
    "Размером 640х480 пикселов.");
// The first of the two MessageWanted signals sent when the Backgrounds folder is missing; the
// panel never shows it for long, so the test reads it from the signal spy.
const QString BackgroundsCreated = QStringLiteral(
    "Папка Фоны не обнаружена и создана заново.\r\nПоложите в нее файлы картинок в формате bmp."
    "\r\nРазмером 640х480 пикселов.");

// Fill colour of every test image; backgroundDrawnScaledOnBlack accepts red and green within 8 of
// these values because the JPEG save can shift them.
const QRgb Orange = qRgb(250, 140, 20);

// Writes a solid image of the given size. The format is separate from the name, so a test can
// write a PNG under "кот.png" or a JPEG under a name with no dot such as "собакаjpg". A failed
// save records the failure and returns only from Put.
void Put(const QString& folder, const QString& name, QSize size = QSize(32, 24),
         const char* format = "BMP") {
    // mkpath also makes missing parents, so Put works before the panel has created or listed the
    // folder.
    QDir().mkpath(folder);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Orange);
    QVERIFY(image.save(QDir(folder).filePath(name), format));
}

}  // namespace

// Each slot gets a new window and a new temporary program folder from init, so no folder contents
// or panel page carry over between test functions.
class LibrariesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void previewPlace_data();
    void previewPlace();
    void controlsFollowTheFileCount_data();
    void controlsFollowTheFileCount();
    void picturesByTheLastThreeLetters();
    void backgroundDrawnScaledOnBlack();
    void doubleClickTypesTheBareName();
    void undecodableImageShowsNothing();
    void fifosAndDevicesNeverStallThePanel();
    void latePreviewsOfAnotherPageAreDropped();
    void backgroundsFolderMadeOnFirstChoice();
    void tabRelistsTheFolder();
    void vanishedFolderListsEmpty();
    void pageKeptAcrossARun();
    void unlockEnablesNothingToInsert();

private:
    // Both library folders sit in the program folder that init hands to the host, which keeps the
    // tests inside the temporary directory.
    QString Pictures() const { return QDir(folder_->path()).filePath(QStringLiteral("Картинки")); }
    QString Backgrounds() const { return QDir(folder_->path()).filePath(QStringLiteral("Фоны")); }
    LibraryPanel* library() const { return w_->library(); }
    // Previews are decoded off the window's thread: waits until the page shows them.
    void Settle() const { QTRY_VERIFY(!library()->previewsPending()); }
    // A slot's tooltip is "name WxH" once its preview has decoded and empty otherwise, so this
    // list shows what the current page shows.
    QStringList Tooltips() const {
        return {library()->preview(1)->toolTip(), library()->preview(2)->toolTip(),
                library()->preview(3)->toolTip()};
    }

    // Created in init and deleted in cleanup; QTemporaryDir removes the directory when it is
    // deleted.
    QTemporaryDir* folder_ = nullptr;
    MainWindow* w_ = nullptr;
};

void LibrariesTest::init() {
    folder_ = new QTemporaryDir;
    w_ = new MainWindow;
    // Set before show, so every library path resolves under the temporary folder.
    w_->host().setProgramFolder(folder_->path());
    w_->show();
    // Waits until the window is on screen, so grabs and synthetic mouse events reach widgets that
    // have been laid out.
    QVERIFY(QTest::qWaitForWindowExposed(w_));
}

// Deletes the window first and then the folder it was using.
void LibrariesTest::cleanup() {
    delete w_;
    delete folder_;
}

// PreviewPlace fits an image into a 100x100 square, keeping its proportions and centring it, and
// never enlarges it. For 640x480 the scale is 100/640, giving 100x75 with top (100-75)/2 = 12.5. A
// 50x20 image keeps its size at (25,40). For 60x300 the scale is 1/3, giving 20x100 at left 40.
// For 101x10 the height is 1000/101 and the top is 50 minus half of that.
void LibrariesTest::previewPlace_data() {
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRectF>("place");
    QTest::newRow("640x480 shrunk") << QSize(640, 480) << QRectF(0, 12.5, 100, 75);
    QTest::newRow("50x20 kept") << QSize(50, 20) << QRectF(25, 40, 50, 20);
    QTest::newRow("100x100 fills") << QSize(100, 100) << QRectF(0, 0, 100, 100);
    QTest::newRow("tall") << QSize(60, 300) << QRectF(40, 0, 20, 100);
    QTest::newRow("101 wide") << QSize(101, 10) << QRectF(0, 50 - 500 / 101.0, 100, 1000 / 101.0);
}

void LibrariesTest::previewPlace() {
    QFETCH(QSize, image);
    QFETCH(QRectF, place);
    QCOMPARE(PreviewPlace(image), place);
}

// There are three preview slots per page. The bar is enabled only when more than three files are
// listed. Its last position is files - 2, so with 4 files position 1 shows files 1-3 and position
// 2 shows files 2-4. With one to three files the maximum stays 1.
void LibrariesTest::controlsFollowTheFileCount_data() {
    QTest::addColumn<int>("files");
    QTest::addColumn<QList<bool>>("previews");
    QTest::addColumn<bool>("scroll");
    QTest::addColumn<int>("lastPosition");
    QTest::newRow("none") << 0 << QList<bool>{false, false, false} << false << 1;
    QTest::newRow("one") << 1 << QList<bool>{true, false, false} << false << 1;
    QTest::newRow("two") << 2 << QList<bool>{true, true, false} << false << 1;
    QTest::newRow("three") << 3 << QList<bool>{true, true, true} << false << 1;
    QTest::newRow("four") << 4 << QList<bool>{true, true, true} << true << 2;
}

void LibrariesTest::controlsFollowTheFileCount() {
    QFETCH(int, files);
    QFETCH(QList<bool>, previews);
    QFETCH(bool, scroll);
    QFETCH(int, lastPosition);
    QDir().mkpath(Pictures());
    // The names 01.bmp, 02.bmp… list in order, so preview 1 holds 01.bmp.
    for (int i = 1; i <= files; ++i) Put(Pictures(), QStringLiteral("0%1.bmp").arg(i));
    library()->PicturesTabClicked();
    // Without Settle, hasImage could be read before the decoding threads deliver, and the test
    // would see empty slots.
    Settle();
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(library()->preview(k)->isEnabled(), previews[k - 1]);
        QCOMPARE(library()->preview(k)->hasImage(), previews[k - 1]);
    }
    QCOMPARE(library()->scrollBar()->isEnabled(), scroll);
    // Positions are one-based, and the bar starts at 1 even for an empty folder. The range is
    // checked only when at least one file is listed.
    QCOMPARE(library()->scrollBar()->value(), 1);
    if (files > 0) {
        QCOMPARE(library()->scrollBar()->minimum(), 1);
        QCOMPARE(library()->scrollBar()->maximum(), lastPosition);
        QCOMPARE(library()->preview(1)->toolTip(), QStringLiteral("01.bmp 32x24"));
    }
    // Only an empty folder is told about.
    QCOMPARE(w_->messagePanel()->isVisible(), files == 0);
    if (files == 0) QCOMPARE(w_->messagePanel()->text(), NoPictures);
}

// A picture is recognised by its last three letters, whatever their case: "КОТ.BMP" and the
// dotless "собакаjpg" qualify, while ".png", ".jpeg" and ".txt" do not. The five files give five
// entries, and each non-picture keeps its place as an empty string.
void LibrariesTest::picturesByTheLastThreeLetters() {
    Put(Pictures(), QStringLiteral("КОТ.BMP"));
    Put(Pictures(), QStringLiteral("кот.png"), QSize(32, 24), "PNG");
    Put(Pictures(), QStringLiteral("мяч.jpeg"), QSize(32, 24), "JPG");
    Put(Pictures(), QStringLiteral("собакаjpg"), QSize(20, 10), "JPG");
    QFile text(QDir(Pictures()).filePath(QStringLiteral("readme.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.close();
    library()->PicturesTabClicked();
    Settle();
    // Every file counts; only names ending in bmp, gif or jpg are pictures.
    QCOMPARE(library()->libraryFiles(),
             QStringList({QString(), QStringLiteral("КОТ.BMP"), QString(), QString(),
                          QStringLiteral("собакаjpg")}));
    // Five entries, so the last position is 5 - 2 = 3.
    QCOMPARE(library()->scrollBar()->maximum(), 3);
    QVERIFY(library()->scrollBar()->isEnabled());
    // A slot whose entry is empty shows no image and an empty tooltip, even though a file stands
    // behind it.
    QCOMPARE(Tooltips(), QStringList({QString(), QStringLiteral("КОТ.BMP 32x24"), QString()}));
    QVERIFY(!library()->preview(1)->hasImage());
    // Position 3 shows entries 3 to 5, and only the fifth is a picture.
    library()->scrollBar()->setValue(3);
    Settle();
    // The dotless name was saved as JPEG and decodes at its real 20x10.
    QCOMPARE(Tooltips(), QStringList({QString(), QString(), QStringLiteral("собакаjpg 20x10")}));
}

// The grab is the 100x100 slot. Its rows 5 and 94 lie outside the image place (12.5 to 87.5), so
// they must be black, and the centre must be the orange fill.
void LibrariesTest::backgroundDrawnScaledOnBlack() {
    Put(Backgrounds(), QStringLiteral("02.jpg"), QSize(640, 480), "JPG");
    library()->BackgroundsTabClicked();
    Settle();
    LibraryPreview* preview = library()->preview(1);
    QCOMPARE(preview->imagePlace(), QRectF(0, 12.5, 100, 75));
    QCOMPARE(preview->toolTip(), QStringLiteral("02.jpg 640x480"));
    const QImage shown = preview->grab().toImage();
    QCOMPARE(shown.size(), QSize(100, 100));
    QCOMPARE(QColor(shown.pixel(50, 5)), QColor(Qt::black));
    QCOMPARE(QColor(shown.pixel(50, 94)), QColor(Qt::black));
    const QColor middle(shown.pixel(50, 50));
    QVERIFY2(qAbs(middle.red() - 250) < 8 && qAbs(middle.green() - 140) < 8,
             qPrintable(middle.name()));
    // The folder has a file, so no message appears.
    QVERIFY(!w_->messagePanel()->isVisible());
}

// Position 4 shows files 4 to 6, so preview 2 holds 05.bmp. Only the name is typed, with no
// folder, at caret 6 (just after "кот = "). The caret then moves 6 characters on, to 12, and focus
// goes back to the editor.
void LibrariesTest::doubleClickTypesTheBareName() {
    for (int i = 1; i <= 6; ++i) Put(Pictures(), QStringLiteral("0%1.bmp").arg(i));
    library()->PicturesTabClicked();
    Settle();
    library()->scrollBar()->setValue(4);
    Settle();
    QCOMPARE(Tooltips(),
             QStringList({QStringLiteral("04.bmp 32x24"), QStringLiteral("05.bmp 32x24"),
                          QStringLiteral("06.bmp 32x24")}));
    w_->host().SetEditorText(QStringLiteral("кот = \r\nвперед 10"));
    w_->host().SetEditorCaret(6);
    QTest::mouseDClick(library()->preview(2), Qt::LeftButton);
    QCOMPARE(w_->host().EditorText(), QStringLiteral("кот = 05.bmp\r\nвперед 10"));
    QCOMPARE(w_->host().EditorCaret(), 12);
    QVERIFY(w_->editor()->hasFocus());
    // Every step of the bar moves the page by one file.
    QTest::keyClick(library()->scrollBar(), Qt::Key_PageUp);
    Settle();
    QCOMPARE(library()->scrollBar()->value(), 3);
    QCOMPARE(library()->preview(1)->toolTip(), QStringLiteral("03.bmp 32x24"));
}

// "битый.bmp" has a picture name but does not decode, so its slot is treated like the PNG slot: no
// image, no tooltip, and a double-click types nothing. Only кот.bmp inserts its name. The result
// "кот.bmpx" shows that SetEditorText left the caret at 0.
void LibrariesTest::undecodableImageShowsNothing() {
    QDir().mkpath(Pictures());
    QFile broken(QDir(Pictures()).filePath(QStringLiteral("битый.bmp")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("BM not a picture at all");
    broken.close();
    Put(Pictures(), QStringLiteral("кот.bmp"));
    Put(Pictures(), QStringLiteral("кот.png"), QSize(32, 24), "PNG");
    library()->PicturesTabClicked();
    Settle();
    QCOMPARE(Tooltips(), QStringList({QString(), QStringLiteral("кот.bmp 32x24"), QString()}));
    w_->host().SetEditorText(QStringLiteral("x"));
    QTest::mouseDClick(library()->preview(1), Qt::LeftButton);
    QTest::mouseDClick(library()->preview(3), Qt::LeftButton);
    QCOMPARE(w_->host().EditorText(), QStringLiteral("x"));
    QTest::mouseDClick(library()->preview(2), Qt::LeftButton);
    QCOMPARE(w_->host().EditorText(), QStringLiteral("кот.bmpx"));
}

void LibrariesTest::fifosAndDevicesNeverStallThePanel() {
    // A FIFO nobody writes to, a link to it and a link to a device: reading
    // any of them would wait for ever. They are no files of the library.
    Put(Pictures(), QStringLiteral("кот.bmp"));
    const QString fifo = QDir(Pictures()).filePath(QStringLiteral("труба.bmp"));
    // mkfifo returns 0 on success; mode 0600 lets the test's own user open the pipe.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(QFile::link(fifo, QDir(Pictures()).filePath(QStringLiteral("а ссылка.bmp"))));
    // A symbolic link to a device rather than to a regular file.
    QVERIFY(QFile::link(QStringLiteral("/dev/stdin"),
                        QDir(Pictures()).filePath(QStringLiteral("б ввод.bmp"))));
    library()->PicturesTabClicked();
    Settle();
    // Unlike the non-pictures, these entries are dropped from the list altogether rather than kept
    // as empty slots.
    QCOMPARE(library()->libraryFiles(), QStringList{QStringLiteral("кот.bmp")});
    QCOMPARE(Tooltips(), QStringList({QStringLiteral("кот.bmp 32x24"), QString(), QString()}));
}

// PicturesTabClicked and setValue(4) run with no event processing in between, so decoding for
// files 1-3 is still under way. Slots 1-3 ending with 04-06 shows that results for the earlier
// page are not placed.
void LibrariesTest::latePreviewsOfAnotherPageAreDropped() {
    for (int i = 1; i <= 6; ++i) Put(Pictures(), QStringLiteral("0%1.bmp").arg(i));
    Put(Backgrounds(), QStringLiteral("фон.bmp"), QSize(64, 48));
    // No event is handled between the two: every preview of the first page is still on its way.
    library()->PicturesTabClicked();
    library()->scrollBar()->setValue(4);
    Settle();
    QCOMPARE(Tooltips(),
             QStringList({QStringLiteral("04.bmp 32x24"), QStringLiteral("05.bmp 32x24"),
                          QStringLiteral("06.bmp 32x24")}));
    library()->BackgroundsTabClicked();
    Settle();
    // With only one background, slots 2 and 3 must stay empty; a picture preview arriving late
    // during this wait would fill them.
    QTest::qWait(50);  // room for a late preview of the pictures to arrive
    QCOMPARE(Tooltips(), QStringList({QStringLiteral("фон.bmp 64x48"), QString(), QString()}));
}

void LibrariesTest::backgroundsFolderMadeOnFirstChoice() {
    Put(Pictures(), QStringLiteral("кот.bmp"));
    library()->PicturesTabClicked();
    Settle();
    // The spy is created after the pictures page settles, so it counts only the signals from the
    // Backgrounds click.
    QSignalSpy messages(library(), &LibraryPanel::MessageWanted);
    QVERIFY(!QFileInfo::exists(Backgrounds()));
    // A real mouse click on the tab, so this covers the tab's own handling of the click and not
    // just the slot called directly.
    QTest::mouseClick(library()->backgroundsTab(), Qt::LeftButton);
    Settle();
    QVERIFY(QFileInfo(Backgrounds()).isDir());
    QVERIFY(library()->backgroundsMarker()->isVisible());
    // The message about the new folder is replaced at once by the one about its files.
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages[0][0].toString(), BackgroundsCreated);
    QCOMPARE(w_->messagePanel()->text(), NoBackgrounds);
    // The panel now points at the folder it has just made.
    QCOMPARE(library()->libraryFolder(), Backgrounds());
    QVERIFY(!library()->scrollBar()->isEnabled());
    for (int k = 1; k <= 3; ++k) QVERIFY(!library()->preview(k)->hasImage());

    // After OK the pictures tab lists its folder again.
    QTest::mouseClick(w_->messagePanel()->okButton(), Qt::LeftButton);
    QVERIFY(!w_->messagePanel()->isVisible());
    QTest::mouseClick(library()->picturesTab(), Qt::LeftButton);
    Settle();
    QVERIFY(!library()->backgroundsMarker()->isVisible());
    QCOMPARE(library()->preview(1)->toolTip(), QStringLiteral("кот.bmp 32x24"));
    // Still 2: a pictures folder that has a file sends no message.
    QCOMPARE(messages.count(), 2);
}

// A listing is a snapshot. Files added after it appear only when the tab is clicked again, and
// with 4 files the bar becomes enabled.
void LibrariesTest::tabRelistsTheFolder() {
    Put(Pictures(), QStringLiteral("01.bmp"));
    library()->PicturesTabClicked();
    Settle();
    QVERIFY(!library()->scrollBar()->isEnabled());
    for (int i = 2; i <= 4; ++i) Put(Pictures(), QStringLiteral("0%1.bmp").arg(i));
    QTest::mouseClick(library()->picturesTab(), Qt::LeftButton);
    Settle();
    QCOMPARE(library()->libraryFiles().size(), 4);
    QVERIFY(library()->scrollBar()->isEnabled());
}

void LibrariesTest::vanishedFolderListsEmpty() {
    Put(Pictures(), QStringLiteral("01.bmp"));
    library()->PicturesTabClicked();
    Settle();
    // The folder disappears while its page is shown; the next tab click must cope with it being
    // gone.
    QVERIFY(QDir(Pictures()).removeRecursively());
    QTest::mouseClick(library()->picturesTab(), Qt::LeftButton);
    Settle();
    QVERIFY(library()->libraryFiles().isEmpty());
    QCOMPARE(w_->messagePanel()->text(), NoPictures);
    QVERIFY(!library()->preview(1)->hasImage());
}

// The timer fires 400 ms after RequestRun, while the run is going. Scrolling to 2 there still
// works and the previews decode, but they stay disabled. The exit button ends the run, after which
// the page stays at 2 and the previews are enabled again.
void LibrariesTest::pageKeptAcrossARun() {
    for (int i = 1; i <= 5; ++i) Put(Pictures(), QStringLiteral("0%1.bmp").arg(i));
    library()->PicturesTabClicked();
    Settle();
    library()->scrollBar()->setValue(3);
    Settle();
    w_->host().SetEditorText(QStringLiteral("вперед 10"));
    // Captured by reference. QTRY_VERIFY on stopped turns the event loop, which lets the timer
    // fire.
    bool lockedWhileScrolled = false, stopped = false;
    QTimer::singleShot(400, w_, [&] {
        // The bar stays usable during a run, the previews stay locked.
        library()->scrollBar()->setValue(2);
        Settle();
        lockedWhileScrolled = library()->preview(1)->hasImage() &&
                              !library()->preview(1)->isEnabled() &&
                              !library()->preview(3)->isEnabled();
        QTest::mouseClick(w_->gameScreen()->exitButton(), Qt::LeftButton);
        stopped = !w_->machine().run.running;
    });
    w_->RequestRun();
    QTRY_VERIFY(stopped);
    QVERIFY(lockedWhileScrolled);
    Settle();
    QCOMPARE(library()->scrollBar()->value(), 2);
    QCOMPARE(Tooltips(),
             QStringList({QStringLiteral("02.bmp 32x24"), QStringLiteral("03.bmp 32x24"),
                          QStringLiteral("04.bmp 32x24")}));
    for (int k = 1; k <= 3; ++k) QVERIFY(library()->preview(k)->isEnabled());
}

// With one file, slots 2 and 3 start disabled. Closing the message enables all three slots, and
// the empty ones must still ignore a double-click.
void LibrariesTest::unlockEnablesNothingToInsert() {
    Put(Pictures(), QStringLiteral("01.bmp"));
    library()->PicturesTabClicked();
    Settle();
    QVERIFY(!library()->preview(2)->isEnabled());
    // Closing a message unlocks every preview; the empty ones still insert nothing.
    w_->ShowMessage(QStringLiteral("Сообщение"));
    QTest::mouseClick(w_->messagePanel()->okButton(), Qt::LeftButton);
    Settle();
    w_->host().SetEditorText(QString());
    QTest::mouseDClick(library()->preview(2), Qt::LeftButton);
    QTest::mouseDClick(library()->preview(3), Qt::LeftButton);
    QCOMPARE(w_->host().EditorText(), QString());
    QTest::mouseDClick(library()->preview(1), Qt::LeftButton);
    QCOMPARE(w_->host().EditorText(), QStringLiteral("01.bmp"));
}

ZIGLET_UI_TEST(LibrariesTest)
#include "libraries_test.moc"
