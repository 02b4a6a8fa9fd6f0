// F1 in the editor: the manual's section of the command under the caret, a
// section the page really has, opened in the workbench's manual window.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/about_panels.h"
#include "ui/main_window.h"
#include "ui/manual_anchors.h"
#include "ui/manual_window.h"
#include "ui/program_editor.h"
#include "ui/ui_test_main.h"
#include "ui/workbench_host.h"

using namespace ziglet;

// ManualKeyTest checks the F1 help in three steps: a table of caret positions against
// ManualAnchor, every name from ManualAnchors against the ids of the manual page, and then F1
// pressed in a real MainWindow.
class ManualKeyTest : public QObject {
    Q_OBJECT
private slots:
    void sections_data();
    void sections();
    void everySectionIsOnThePage();
    void f1OpensThePageAtTheCommand();
};

// Each row gives an editor line, a caret column and the expected section, where an empty section
// means none is found. For example, "just after it" puts column 6 right after the six letters of
// вперед, and "on its number" puts column 8 on the 100, yet both still give the command's section.
void ManualKeyTest::sections_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("section");
    // The lines are held as UTF-16 literals so that the Cyrillic text reaches QString through
    // fromUtf16 unchanged, while the ASCII name serves as the row's tag in the test output.
    struct Row {
        const char* name;
        const char16_t* line;
        int column;
        const char16_t* section;
    };
    const Row rows[] = {
        {"on a command", u"вперед 100", 2, u"вперед"},
        {"just after it", u"вперед 100", 6, u"вперед"},
        {"on its number", u"вперед 100", 8, u"вперед"},
        {"capitals", u"  ПИШИ \"да\"", 3, u"пиши"},
        {"pen width", u"перо 5", 1, u"перо"},
        {"pen of a phrase", u"поднять перо", 10, u"поднять-перо"},
        {"tail of a phrase", u"опустить хвост", 12, u"опустить-перо"},
        {"counted loop", u"повторить 4 {", 3, u"повторить"},
        {"for loop by its verb", u"повторять для i = 1 до 5 {", 2, u"повторять-для"},
        {"for loop by its step", u"повторять для i = 1 до 9 шаг 2 {", 27, u"повторять-для"},
        {"while loop", u"повторять пока x < 3 {", 0, u"повторять-пока"},
        {"else", u"иначе", 2, u"если"},
        {"end of a condition", u"конец условия", 1, u"если"},
        {"end of an event", u"конец события", 1, u"событие"},
        {"event header", u"событие нажата клавиша 38", 10, u"событие"},
        {"jump", u"перейти к круг", 12, u"метка"},
        {"label line", u"круг:", 2, u"метка"},
        {"picture's command", u"кот.вперед 10", 6, u"свойства-картинки"},
        {"picture's name", u"кот.место 1, 2", 1, u"свойства-картинки"},
        {"turtle's property", u"черепаха.угол = 90", 11, u"черепаха"},
        {"assignment", u"x = x + 1", 0, u"переменная"},
        {"random in an expression", u"место случайное * 800, 5", 8, u"случайное"},
        {"sensor", u"если датчик > 50 то назад 5", 6, u"датчик"},
        {"then-part command", u"если x > 5 то назад 5", 16, u"назад"},
        {"colour by rgb", u"цвет RGB(1, 2, 3)", 6, u"цвет"},
        {"in a comment", u"вперед 5 ' шаг", 13, u"комментарий"},
        {"comment line", u"' заметка", 0, u"комментарий"},
        {"background", u"фон = 01.jpg", 1, u"фон"},
        {"clear", u"очистить фон", 2, u"очистить"},
        {"hide the turtle", u"спрятать черепаху", 12, u"спрятать"},
        {"sound", u"звук = бип.wav", 1, u"звук"},
        {"pause", u"пауза 100", 1, u"пауза"},
        {"dot", u"точка 1, 2", 1, u"точка"},
        {"declaration", u"картинка кот", 10, u"картинка"},
        {"nothing known", u"собака", 2, u""},
        {"empty line", u"", 0, u""},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << QString::fromUtf16(row.line) << row.column
                                << QString::fromUtf16(row.section);
}

void ManualKeyTest::sections() {
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, section);
    // ManualAnchor is a free function of the line and the column only, so this check needs no
    // window.
    QCOMPARE(ManualAnchor(line, column), section);
}

// The page is read from the assets folder and each id="..." value on it is gathered into a set.
// The test then requires each section name to be in that set; a section missing from the page is
// printed by QVERIFY2.
void ManualKeyTest::everySectionIsOnThePage() {
    QFile page(QStringLiteral(ZIGLET_ASSETS "/ziglet.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    QSet<QString> ids;
    // Only double-quoted id values are captured, taking everything up to the next quote.
    const QRegularExpression id(QStringLiteral("id=\"([^\"]+)\""));
    for (const QRegularExpressionMatch& match : id.globalMatch(html)) ids.insert(match.captured(1));
    const QStringList sections = ManualAnchors();
    // The size bound keeps an empty or almost empty anchor list from passing the loop below with
    // nothing to check.
    QVERIFY(sections.size() > 30);
    for (const QString& section : sections) QVERIFY2(ids.contains(section), qPrintable(section));
}

void ManualKeyTest::f1OpensThePageAtTheCommand() {
    QTemporaryDir folder;
    MainWindow w;
    w.host().setProgramFolder(folder.path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QList<QUrl> opened;
    // Addresses meant for the desktop browser are collected here instead of opening anything, so
    // an empty list shows the page went to the workbench's own window.
    w.about()->openUrl = [&](const QUrl& address) { opened << address; };
    w.host().SetEditorText(QStringLiteral("цвет 14\r\nпиши \"привет\"\r\n\r\n"));
    w.editor()->setFocus();
    // The text "цвет 14" is 7 characters long and "\r\n" adds 2, so "пиши" starts at offset 9 and
    // offset 11 falls inside it.
    w.editor()->setCaretOffset(11);  // in "пиши"
    QTest::keyClick(w.editor(), Qt::Key_F1);
    // The workbench's own window shows the page, not the browser.
    ManualWindow* manual = w.about()->manualWindow();
    QVERIFY(manual);
    QVERIFY(manual->isVisible());
    QVERIFY(opened.isEmpty());
    const QUrl first = manual->browser()->source();
    // Only the file name is compared, since the folder the page is loaded from depends on the
    // build's assets path.
    QCOMPARE(QFileInfo(first.toLocalFile()).fileName(), QStringLiteral("ziglet.html"));
    QCOMPARE(first.fragment(), QStringLiteral("пиши"));

    manual->close();
    w.editor()->activateWindow();
    w.editor()->setFocus();
    // The offset is 9 for the start of the second line, plus 13 for пиши "привет", plus 2 for its
    // "\r\n", which gives 24, the start of the empty line.
    w.editor()->setCaretOffset(24);  // the empty line
    QTest::keyClick(w.editor(), Qt::Key_F1);
    // After the window is closed, F1 reuses the same ManualWindow object instead of making a new
    // one.
    QCOMPARE(w.about()->manualWindow(), manual);  // the same window, shown again
    QVERIFY(manual->isVisible());
    // With no section found, the page is shown from its start: same file, no fragment.
    QVERIFY(!manual->browser()->source().hasFragment());
    QCOMPARE(manual->browser()->source().toLocalFile(), first.toLocalFile());
    // Its link asks the browser, as the maker's link does.
    emit manual->browserLink()->linkActivated(QStringLiteral("page"));
    QCOMPARE(opened, QList<QUrl>{manual->browser()->source()});
    // The text is untouched.
    QCOMPARE(w.host().EditorText(), QStringLiteral("цвет 14\r\nпиши \"привет\"\r\n\r\n"));
}

ZIGLET_UI_TEST(ManualKeyTest)
#include "manual_key_test.moc"
