// The manual's own window: the page at a section, links followed inside it
// with back and forward, the search of the page, and nothing from the network.
#include "ui/manual_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "ui/about_panels.h"
#include "ui/ui_test_main.h"

using namespace ziglet;

class ManualWindowTest : public QObject {
    Q_OBJECT
private slots:
    void anchorsAtIds_data();
    void anchorsAtIds();
    void opensAtTheSection();
    void linksBackAndForward();
    void findsNextAndFromTheTopAgain();
    void staysOffline();
    void saysWhenTheManualIsMissing();

private:
    // Typed key by key, as a child types, whatever letters they are.
    static void Type(QWidget* field, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
    }
    // The lines in the top 80 pixels of the page's view, where a section's
    // heading is shown below the margin above it.
    static QStringList TopLines(ManualWindow& manual) {
        QStringList lines;
        for (int y = 0; y <= 80; y += 8) {
            const QString line = manual.browser()->cursorForPosition(QPoint(4, y)).block().text();
            if (!lines.contains(line)) lines << line;
        }
        return lines;
    }
    static QUrl Page(const QString& section) {
        QUrl page = QUrl::fromLocalFile(QStringLiteral(ZIGLET_ASSETS "/ziglet.html"));
        if (!section.isEmpty()) page.setFragment(section);
        return page;
    }
};

void ManualWindowTest::anchorsAtIds_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("anchored");
    QTest::newRow("section") << QStringLiteral("<section id=\"пиши\">\n<h3>пиши</h3>")
                             << QStringLiteral(
                                    "<section id=\"пиши\">\n<h3><a name=\"пиши\"></a>пиши</h3>");
    QTest::newRow("heading with more attributes")
        << QStringLiteral("<h2 class=\"a\" id=\"коды-клавиш\" title=\"b\">Коды</h2>")
        << QStringLiteral(
               "<h2 class=\"a\" id=\"коды-клавиш\" title=\"b\"><a "
               "name=\"коды-клавиш\"></a>Коды</h2>");
    QTest::newRow("no ids") << QStringLiteral("<p>valid=\"x\" <b>да</b></p>")
                            << QStringLiteral("<p>valid=\"x\" <b>да</b></p>");
    QTest::newRow("two")
        << QStringLiteral("<p id=\"a\">1</p><p id=\"b\">2</p>")
        << QStringLiteral("<p id=\"a\"><a name=\"a\"></a>1</p><p id=\"b\"><a name=\"b\"></a>2</p>");
}

void ManualWindowTest::anchorsAtIds() {
    QFETCH(QString, html);
    QFETCH(QString, anchored);
    QCOMPARE(WithAnchorsAtIds(html), anchored);
}

void ManualWindowTest::opensAtTheSection() {
    ManualWindow manual(nullptr);
    manual.Open(Page(QStringLiteral("пиши")));
    QVERIFY(QTest::qWaitForWindowExposed(&manual));
    QTRY_VERIFY(manual.browser()->verticalScrollBar()->value() > 0);
    QVERIFY(TopLines(manual).contains(QStringLiteral("пиши")));
    // Another section of the same page, then its start.
    manual.Open(Page(QStringLiteral("коды-клавиш")));
    QTRY_VERIFY(TopLines(manual).contains(QStringLiteral("Коды клавиш")));
    manual.Open(Page(QString()));
    QCOMPARE(manual.browser()->verticalScrollBar()->value(), 0);
    // The manual's pictures are shown from beside the page.
    QVERIFY(!manual.browser()
                 ->document()
                 ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("manual/write.png")))
                 .isNull());
}

void ManualWindowTest::linksBackAndForward() {
    ManualWindow manual(nullptr);
    manual.Open(Page(QString()));
    QVERIFY(QTest::qWaitForWindowExposed(&manual));
    QVERIFY(!manual.backButton()->isEnabled());
    // A link of the contents, as a click gives it.
    emit manual.browser()->anchorClicked(QUrl(QStringLiteral("#повторить")));
    QCOMPARE(manual.browser()->source().fragment(), QStringLiteral("повторить"));
    QTRY_VERIFY(TopLines(manual).contains(QStringLiteral("повторить")));
    QVERIFY(manual.backButton()->isEnabled());
    QVERIFY(!manual.forwardButton()->isEnabled());
    manual.backButton()->click();
    QVERIFY(!manual.browser()->source().hasFragment());
    QVERIFY(manual.forwardButton()->isEnabled());
    manual.forwardButton()->click();
    QCOMPARE(manual.browser()->source().fragment(), QStringLiteral("повторить"));
}

void ManualWindowTest::findsNextAndFromTheTopAgain() {
    ManualWindow manual(nullptr);
    manual.Open(Page(QString()));
    QVERIFY(QTest::qWaitForWindowExposed(&manual));
    const QString text = manual.browser()->document()->toPlainText();
    const int places = text.count(QStringLiteral("черепаха"), Qt::CaseInsensitive);
    QVERIFY(places > 2);
    // Typed as a child types it: the first place is found while typing.
    Type(manual.searchField(), QStringLiteral("ЧЕРЕПАХА"));
    QCOMPARE(manual.browser()->textCursor().selectedText().toLower(), QStringLiteral("черепаха"));
    const int first = manual.browser()->textCursor().selectionStart();
    QCOMPARE(first, int(text.indexOf(QStringLiteral("черепаха"), 0, Qt::CaseInsensitive)));
    // Enter goes on to each next place, then to the first again.
    QList<int> seen{first};
    for (int i = 1; i <= places; ++i) {
        QTest::keyClick(manual.searchField(), Qt::Key_Return);
        seen << manual.browser()->textCursor().selectionStart();
    }
    QCOMPARE(seen.last(), first);
    for (int i = 1; i < places; ++i) QVERIFY(seen[i] > seen[i - 1]);
    QVERIFY(!manual.notFound()->isVisible());
    // A word the page lacks says so, and a word it has clears that.
    manual.searchField()->clear();
    Type(manual.searchField(), QStringLiteral("жираф"));
    QVERIFY(manual.notFound()->isVisible());
    manual.searchField()->clear();
    Type(manual.searchField(), QStringLiteral("пауза"));
    QVERIFY(!manual.notFound()->isVisible());
    manual.findButton()->click();
    QCOMPARE(manual.browser()->textCursor().selectedText().toLower(), QStringLiteral("пауза"));
}

void ManualWindowTest::staysOffline() {
    ManualWindow manual(nullptr);
    QList<QUrl> opened;
    manual.openUrl = [&](const QUrl& address) { opened << address; };
    manual.Open(Page(QStringLiteral("пиши")));
    QVERIFY(manual.browser()
                ->loadResource(QTextDocument::ImageResource,
                               QUrl(QStringLiteral("https://example.org/a.png")))
                .isNull());
    // A link off the page goes to the desktop's browser, and the page stays.
    const QUrl away(QStringLiteral("https://example.org/"));
    emit manual.browser()->anchorClicked(away);
    QCOMPARE(opened, QList<QUrl>{away});
    QCOMPARE(manual.browser()->source().fragment(), QStringLiteral("пиши"));
    // The link of the window opens the page where it is.
    emit manual.browserLink()->linkActivated(QStringLiteral("page"));
    QCOMPARE(opened.last(), Page(QStringLiteral("пиши")));
}

void ManualWindowTest::saysWhenTheManualIsMissing() {
    ManualWindow manual(nullptr);
    QUrl missing = QUrl::fromLocalFile(QStringLiteral("/nonexistent/ziglet.html"));
    missing.setFragment(QStringLiteral("пиши"));
    manual.Open(missing);
    QVERIFY(manual.browser()->toPlainText().startsWith(QStringLiteral("Справочник не найден")));
}

ZIGLET_UI_TEST(ManualWindowTest)
#include "manual_window_test.moc"
