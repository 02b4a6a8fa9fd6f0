// The looks of "Настройки": the window's scale, the palette and the reading
// font, kept in a file and read back at the next start, applied to the editor
// by OK and not by the close button, the scale handed to Qt before the
// application is made and taken back from the environment after.
#include "ui/looks.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "mouse_release.h"
#include "test_window.h"
#include "ui/graphic_button.h"
#include "ui/looks_page.h"
#include "ui/message_panel.h"
#include "ui/program_editor.h"
#include "ui/settings_dialog.h"
#include "ui/ui_fonts.h"
#include "ui/ui_test_main.h"
#include "ui/workbench_dialogs.h"

using namespace ziglet;

Q_DECLARE_METATYPE(ziglet::Looks)

namespace {

// The workbench as it starts, its looks kept in a file of the test's.
struct LooksWindow : TestWindow {
    explicit LooksWindow(const QString& file, double scaleFactor = 1) {
        settings()->KeepLooksIn(file, scaleFactor);
    }
    SettingsDialog* settings() { return window.dialogs()->settings(); }
    LooksPage* page() { return settings()->looksPage(); }
    void OpenLooks() {
        settings()->OpenTool();
        settings()->looksButton()->click();
    }
};

// Restores Qt's scale factor as the test found it.
struct ScaleFactorKept {
    const bool was = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    ~ScaleFactorKept() {
        if (was)
            qputenv("QT_SCALE_FACTOR", value);
        else
            qunsetenv("QT_SCALE_FACTOR");
    }
};

}  // namespace

class LooksTest : public QObject {
    Q_OBJECT
private slots:
    void keptAndReadBack_data();
    void keptAndReadBack();
    void valuesNotUnderstoodAreDefaults();
    void scaleBecomesQtsFactor_data();
    void scaleBecomesQtsFactor();
    void windowFits_data();
    void windowFits();
    void okAppliesAndKeeps();
    void closeButtonAppliesNothing();
    void lookNotKeptIsSaid();
    void scalesTooLargeForTheScreenCannotBeChosen_data();
    void scalesTooLargeForTheScreenCannotBeChosen();
    void readingFontKeepsTheSize();

private:
    QTemporaryDir folder_;
    // A file a test function, so that none finds what another left.
    QString File() const {
        return folder_.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                QStringLiteral(".conf"));
    }
};

void LooksTest::keptAndReadBack_data() {
    QTest::addColumn<Looks>("looks");
    QTest::addColumn<bool>("fileKept");
    QTest::newRow("defaults") << Looks{} << false;
    QTest::newRow("scale") << Looks{150, PaletteChoice::Usual, false} << true;
    QTest::newRow("high contrast") << Looks{100, PaletteChoice::HighContrast, false} << true;
    QTest::newRow("all changed") << Looks{200, PaletteChoice::ColourSafe, true} << true;
}

// Defaults written over changed looks remove the file: a workbench back at
// its defaults keeps nothing.
void LooksTest::keptAndReadBack() {
    QFETCH(Looks, looks);
    QFETCH(bool, fileKept);
    QVERIFY(WriteLooks(File(), Looks{125, PaletteChoice::ColourSafe, true}));
    QVERIFY(WriteLooks(File(), looks));
    QCOMPARE(QFileInfo::exists(File()), fileKept);
    QCOMPARE(ReadLooks(File()), looks);
}

void LooksTest::valuesNotUnderstoodAreDefaults() {
    QCOMPARE(ReadLooks(folder_.filePath(QStringLiteral("none.conf"))), Looks{});
    {
        QSettings file(File(), QSettings::IniFormat);
        file.setValue(QStringLiteral("looks/scale"), 175);
        file.setValue(QStringLiteral("looks/palette"), QStringLiteral("purple"));
        file.setValue(QStringLiteral("looks/readingFont"), QStringLiteral("yes"));
    }
    QCOMPARE(ReadLooks(File()), Looks{});
    // A folder where the file should be is no file of looks.
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("folder.conf")));
    QCOMPARE(ReadLooks(folder_.filePath(QStringLiteral("folder.conf"))), Looks{});
}

void LooksTest::scaleBecomesQtsFactor_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QByteArray>("users");   // the user's own factor; empty for none
    QTest::addColumn<QByteArray>("factor");  // Qt's, empty for none
    QTest::addColumn<double>("inEffect");
    QTest::addColumn<QByteArray>("forChildren");  // what programs started later see
    QTest::newRow("100 %") << 100 << QByteArray() << QByteArray() << 1.0 << QByteArray();
    QTest::newRow("125 %") << 125 << QByteArray() << QByteArray("1.25") << 1.25 << QByteArray();
    QTest::newRow("200 %") << 200 << QByteArray() << QByteArray("2") << 2.0 << QByteArray();
    QTest::newRow("the user's own stays")
        << 150 << QByteArray("3") << QByteArray("3") << 3.0 << QByteArray("3");
    QTest::newRow("the user's, not a number")
        << 150 << QByteArray("big") << QByteArray("big") << 1.0 << QByteArray("big");
}

void LooksTest::scaleBecomesQtsFactor() {
    QFETCH(int, percent);
    QFETCH(QByteArray, users);
    QFETCH(QByteArray, factor);
    QFETCH(double, inEffect);
    QFETCH(QByteArray, forChildren);
    const ScaleFactorKept kept;
    if (users.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", users);
    const WindowScale scale = ApplyWindowScale(Looks{percent, PaletteChoice::Usual, false});
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), factor);
    QCOMPARE(scale.factor, inEffect);
    KeepScaleFromChildren(scale);
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), forChildren);
}

void LooksTest::windowFits_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSizeF>("available");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("fits");
    QTest::newRow("100 % on 800×600") << 100 << QSizeF(800, 600) << 1.0 << true;
    QTest::newRow("125 % on 1024×768") << 125 << QSizeF(1024, 768) << 1.0 << true;
    QTest::newRow("150 % on 1280×800") << 150 << QSizeF(1280, 800) << 1.0 << false;
    QTest::newRow("200 % on 1920×1200 less a panel") << 200 << QSizeF(1920, 1170) << 1.0 << false;
    QTest::newRow("200 % on 1920×1400") << 200 << QSizeF(1920, 1400) << 1.0 << true;
    QTest::newRow("200 % on a desktop scaled twice") << 200 << QSizeF(3840, 2100) << 2.0 << false;
}

void LooksTest::windowFits() {
    QFETCH(int, percent);
    QFETCH(QSizeF, available);
    QFETCH(double, ratio);
    QFETCH(bool, fits);
    QCOMPARE(WindowFits(percent, available, ratio), fits);
}

void LooksTest::okAppliesAndKeeps() {
    {
        LooksWindow t(File());
        QCOMPARE(t.window.editor()->paletteChoice(), PaletteChoice::Usual);
        t.OpenLooks();
        QVERIFY(t.page()->isVisible());
        t.page()->palette(PaletteChoice::ColourSafe)->click();
        t.page()->readingFont()->click();
        Release(t.settings()->okButton());
        QVERIFY(!t.settings()->isVisible());
        QCOMPARE(t.window.editor()->paletteChoice(), PaletteChoice::ColourSafe);
        QCOMPARE(t.window.editor()->readingFont(), true);
    }
    QCOMPARE(ReadLooks(File()), (Looks{100, PaletteChoice::ColourSafe, true}));

    // The next start reads them back.
    LooksWindow next(File());
    QCOMPARE(next.window.editor()->paletteChoice(), PaletteChoice::ColourSafe);
    QCOMPARE(next.window.editor()->readingFont(), true);
    QVERIFY(next.page()->palette(PaletteChoice::ColourSafe)->isChecked());
    QVERIFY(next.page()->readingFont()->isChecked());
    // The dialog opens at its first page, as it always did.
    next.settings()->OpenTool();
    QVERIFY(next.settings()->option(2)->isVisible());
    QVERIFY(!next.page()->isVisible());
}

// As with the font size: nothing applied or kept, the choice still there at
// the next opening.
void LooksTest::closeButtonAppliesNothing() {
    LooksWindow t(File());
    t.OpenLooks();
    t.page()->palette(PaletteChoice::HighContrast)->click();
    Release(t.settings()->closeButton());
    QCOMPARE(t.window.editor()->paletteChoice(), PaletteChoice::Usual);
    QVERIFY(!QFileInfo::exists(File()));
    t.OpenLooks();
    QVERIFY(t.page()->palette(PaletteChoice::HighContrast)->isChecked());
    t.page()->backButton()->click();
    QVERIFY(!t.page()->isVisible());
    QVERIFY(t.settings()->option(2)->isVisible());
}

// Where the file cannot be written (its folder is a file here), the looks
// apply until the workbench closes, and a message says they were not kept.
void LooksTest::lookNotKeptIsSaid() {
    QVERIFY(WriteLooks(File(), Looks{125, PaletteChoice::Usual, false}));
    LooksWindow t(File() + QStringLiteral("/looks.conf"));
    t.OpenLooks();
    t.page()->palette(PaletteChoice::HighContrast)->click();
    Release(t.settings()->okButton());
    QCOMPARE(t.window.editor()->paletteChoice(), PaletteChoice::HighContrast);
    QVERIFY(t.window.messagePanel()->isVisible());
    QCOMPARE(t.window.messagePanel()->text(), SettingsDialog::LooksNotKeptMessage);
}

void LooksTest::scalesTooLargeForTheScreenCannotBeChosen_data() {
    QTest::addColumn<double>("scaleFactor");
    QTest::newRow("at 100 %") << 1.0;
    // The window at 200 % already: the screen holds twice as much at 100 %.
    QTest::newRow("at 200 %") << 2.0;
}

void LooksTest::scalesTooLargeForTheScreenCannotBeChosen() {
    QFETCH(double, scaleFactor);
    LooksWindow t(File(), scaleFactor);
    t.OpenLooks();
    QVERIFY(t.page()->scale(100)->isChecked());
    QCOMPARE(t.page()->scaleNote()->text(),
             QStringLiteral("Масштаб окна изменится после перезапуска."));
    QVERIFY(t.page()->scaleNote()->isVisible());
    const QScreen* screen = t.page()->screen();
    const double ratio = screen->devicePixelRatio();
    for (int percent : WindowScales) {
        const bool fits = WindowFits(percent, QSizeF(screen->availableGeometry().size()) * ratio,
                                     ratio / scaleFactor);
        QCOMPARE(t.page()->scale(percent)->isEnabled(), fits || percent == 100);
    }
}

// The reading font replaces the family alone: a zoom stays. Where the font is
// missing the editor keeps its usual font and the page says so.
void LooksTest::readingFontKeepsTheSize() {
    TestWindow t;
    ProgramEditor* editor = t.window.editor();
    const QString usual = QFontInfo(editor->font()).family();
    editor->Zoom(3);
    const qreal zoomed = editor->font().pointSizeF();
    editor->setReadingFont(true);
    QCOMPARE(editor->font().pointSizeF(), zoomed);
    QVERIFY(editor->zoomed());
    const bool installed = ReadingFontInstalled();
    QCOMPARE(QFontInfo(editor->font()).family(),
             installed ? QStringLiteral("OpenDyslexic") : usual);
    QCOMPARE(t.window.dialogs()->settings()->looksPage()->fontNote()->isVisibleTo(
                 t.window.dialogs()->settings()->looksPage()),
             !installed);
    editor->setReadingFont(false);
    QCOMPARE(QFontInfo(editor->font()).family(), usual);
    QCOMPARE(editor->font().pointSizeF(), zoomed);
}

ZIGLET_UI_TEST(LooksTest)
#include "looks_test.moc"
