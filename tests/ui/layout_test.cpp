// The keyboard layout indicator: the two states, the clicks, the test after key
// releases, and the Russian letters typed on a Latin system layout.
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/click_label.h"
#include "ui/keyboard_layout.h"
#include "ui/layout_indicator.h"
#include "ui/main_window.h"
#include "ui/program_editor.h"
#include "ui/ui_test_main.h"

using namespace ziglet;

// Each test gets a fresh MainWindow with its own temporary program folder. The layout indicator
// shows one of its two marks at a time.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void russianOnTheSameKeys_data();
    void russianOnTheSameKeys();
    void clicksSwitchTheTwoStates();
    void russianTypesCyrillicIntoTheTextBoxes();
    void shortcutsAndOtherWindowsKeepTheirKeys();
    void keyReleaseFollowsTheSystemLayout();
    void noTestDuringARun();

private:
    // Only one mark may be visible for this to hold, so a state with both marks or neither fails
    // both RuShown and EnShown.
    bool RuShown() const {
        LayoutIndicator* indicator = w_->layoutIndicator();
        return indicator->russianMark()->isVisible() && !indicator->englishMark()->isVisible();
    }
    bool EnShown() const {
        LayoutIndicator* indicator = w_->layoutIndicator();
        return indicator->englishMark()->isVisible() && !indicator->russianMark()->isVisible();
    }
    // A key pressed and released as the system's layout gives it.
    void SystemKey(Qt::Key key, const QString& text) {
        // A press and a release are both sent because the indicator checks the layout after a key
        // is released. The text argument is what the system layout typed, given separately from
        // the key.
        QTest::sendKeyEvent(QTest::Press, w_->windowHandle(), key, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w_->windowHandle(), key, text, Qt::NoModifier);
    }

    QTemporaryDir* folder_ = nullptr;
    MainWindow* w_ = nullptr;
};

void LayoutTest::init() {
    folder_ = new QTemporaryDir;
    w_ = new MainWindow;
    w_->host().setProgramFolder(folder_->path());
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_));
    // The editor gets focus so that typed keys go into the program. clicksSwitchTheTwoStates
    // checks that clicking the indicator keeps this focus.
    w_->editor()->setFocus();
}

void LayoutTest::cleanup() {
    delete w_;
    delete folder_;
}

void LayoutTest::russianOnTheSameKeys_data() {
    QTest::addColumn<QString>("us");
    QTest::addColumn<QString>("russian");
    struct Row {
        const char* name;
        const char16_t* us;
        const char16_t* russian;
    };
    // The standard Russian (ЙЦУКЕН) layout, row by row of the keyboard: each
    // key's US sign above the Russian sign on the same key, without and with Shift.
    const Row keyboard[] = {
        {"digit row", u"`1234567890-=", u"ё1234567890-="},
        {"digit row, Shift", u"~!@#$%^&*()_+", u"Ё!\"№;%:?*()_+"},
        {"upper row", u"qwertyuiop[]\\", u"йцукенгшщзхъ\\"},
        {"upper row, Shift", u"QWERTYUIOP{}|", u"ЙЦУКЕНГШЩЗХЪ/"},
        {"home row", u"asdfghjkl;'", u"фывапролджэ"},
        {"home row, Shift", u"ASDFGHJKL:\"", u"ФЫВАПРОЛДЖЭ"},
        {"lower row", u"zxcvbnm,./", u"ячсмитьбю."},
        {"lower row, Shift", u"ZXCVBNM<>?", u"ЯЧСМИТЬБЮ,"},
    };
    // These rows are whole typed lines. The brace key gives "Х" because it is the Russian letter
    // on that key, and text that is already Cyrillic passes through unchanged.
    const Row typing[] = {
        {"a keyword", u"dgthtl 100", u"вперед 100"},
        {"capitals", u"Gjdnjhbnm", u"Повторить"},
        {"already Cyrillic", u"кот", u"кот"},
        {"a loop; its brace comes from the palette", u"gjdnjhbnm 4 {", u"повторить 4 Х"},
        {"a condition", u"tckb [=5 nj", u"если х=5 то"},
        {"a label", u"vtnrf1^", u"метка1:"},
        {"a text", u"gbib @Ghbdtn!@", u"пиши \"Привет!\""},
        {"space and tab kept", u" \t", u" \t"},
    };
    for (const Row& row : keyboard)
        QTest::newRow(row.name) << QString::fromUtf16(row.us) << QString::fromUtf16(row.russian);
    for (const Row& row : typing)
        QTest::newRow(row.name) << QString::fromUtf16(row.us) << QString::fromUtf16(row.russian);
}

void LayoutTest::russianOnTheSameKeys() {
    QFETCH(QString, us);
    QFETCH(QString, russian);
    // The mapping works character by character, so each row's two strings have the same length.
    QCOMPARE(RussianOnSameKeys(us), russian);
}

void LayoutTest::clicksSwitchTheTwoStates() {
    LayoutIndicator* indicator = w_->layoutIndicator();
    // Both marks have the same geometry, so switching state means showing one mark in place of the
    // other.
    QCOMPARE(indicator->englishMark()->geometry(), QRect(772, 572, 16, 16));
    QCOMPARE(indicator->russianMark()->geometry(), QRect(772, 572, 16, 16));
    QVERIFY(EnShown());
    // Clicking the visible English mark switches the indicator to Russian and sets the active
    // layout name.
    QTest::mouseClick(indicator->englishMark(), Qt::LeftButton);
    QVERIFY(RuShown());
    QCOMPARE(indicator->layout().ActiveLayoutName(), RussianLayout);
    QVERIFY(w_->editor()->hasFocus());
    // The indicator is never locked.
    w_->LockWorkbench();
    QTest::mouseClick(indicator->russianMark(), Qt::LeftButton);
    QVERIFY(EnShown());
    QCOMPARE(indicator->layout().ActiveLayoutName(), EnglishLayout);
    // After LockWorkbench the click still switches the layout, but the editor no longer has focus.
    QVERIFY(!w_->editor()->hasFocus());
}

void LayoutTest::russianTypesCyrillicIntoTheTextBoxes() {
    QTest::keyClicks(w_->editor(), QStringLiteral("dgthtl 1"));
    // Before Russian is chosen, Latin keys reach the editor unchanged.
    QCOMPARE(w_->host().EditorText(), QStringLiteral("dgthtl 1"));
    QTest::mouseClick(w_->layoutIndicator()->englishMark(), Qt::LeftButton);
    w_->host().SetEditorText(QString());
    QTest::keyClicks(w_->editor(), QStringLiteral("dgthtl 100"));
    QCOMPARE(w_->host().EditorText(), QStringLiteral("вперед 100"));
    // A dialog's text box in the window too.
    auto* box = new QLineEdit(w_);
    // The box is a child of w_, so cleanup deletes it along with the window. A capital R typed
    // into it arrives as К.
    box->show();
    QTest::keyClicks(box, QStringLiteral("Rjn"));
    QCOMPARE(box->text(), QStringLiteral("Кот"));
}

void LayoutTest::shortcutsAndOtherWindowsKeepTheirKeys() {
    QTest::mouseClick(w_->layoutIndicator()->englishMark(), Qt::LeftButton);
    w_->host().SetEditorText(QStringLiteral("abc"));
    w_->editor()->selectAll();
    // Even with Russian chosen, Ctrl+C still copies, which shows that shortcuts keep their Latin
    // keys.
    QTest::keyClick(w_->editor(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    // This QLineEdit has no parent, so it lies outside the main window and its typing stays Latin.
    QLineEdit other;
    other.show();
    QTest::keyClicks(&other, QStringLiteral("abc"));
    QCOMPARE(other.text(), QStringLiteral("abc"));
}

void LayoutTest::keyReleaseFollowsTheSystemLayout() {
    // A system layout that types Cyrillic shows Ru after the key's release.
    SystemKey(Qt::Key(0x0412), QStringLiteral("в"));
    QVERIFY(RuShown());
    // Keys without letters say nothing about the layout.
    SystemKey(Qt::Key_5, QStringLiteral("5"));
    QVERIFY(RuShown());
    // Back to a Latin layout: En, whatever that layout is.
    SystemKey(Qt::Key_A, QStringLiteral("a"));
    QVERIFY(EnShown());
    // é is a letter that is not Cyrillic, so it counts as a Latin layout just as "a" does.
    SystemKey(Qt::Key_A, QStringLiteral("é"));
    QVERIFY(EnShown());
    // Chosen Russian stays Russian over a Latin layout.
    QTest::mouseClick(w_->layoutIndicator()->englishMark(), Qt::LeftButton);
    // With Russian chosen, d is typed as в. This is why the editor ends up with "в5aéв",
    // collecting every key typed in this test.
    SystemKey(Qt::Key_D, QStringLiteral("d"));
    QVERIFY(RuShown());
    QCOMPARE(w_->host().EditorText(), QStringLiteral("в5aéв"));
}

void LayoutTest::noTestDuringARun() {
    // The running flag is set directly on the machine, and while it is set a Cyrillic key release
    // leaves the indicator on En.
    w_->machine().run.running = true;
    SystemKey(Qt::Key(0x0412), QStringLiteral("в"));
    QVERIFY(EnShown());
    w_->machine().run.running = false;
    // Once running is cleared, releasing Shift with no text is enough for the indicator to show
    // Ru, as the next line checks.
    SystemKey(Qt::Key_Shift, QString());
    QVERIFY(RuShown());
}

ZIGLET_UI_TEST(LayoutTest)
#include "layout_test.moc"
