// Offers while typing: which word comes first for what was typed, typos
// included; Tab, Enter, Esc, the arrows and typing on; the program's files
// after "кот = "; the list beside the line, never over it; the setting.
#include "ui/editor_offers.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTextBlock>
#include <QtTest>

#include "test_window.h"
#include "typing.h"
#include "ui/offer_popup.h"
#include "ui/program_editor.h"
#include "ui/settings_dialog.h"
#include "ui/ui_test_main.h"
#include "ui/workbench_dialogs.h"

using namespace ziglet;

// Every slot gets a fresh TestWindow from init, and cleanup deletes it, so offers, the setting and
// any created folders start new.
class EditorOffersTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstOffer_data();
    void firstOffer();
    void nothingOffered_data();
    void nothingOffered();
    void aWholeWordIsNotOfferedNorTakenByEnter();
    void takingReplacesTheLetters_data();
    void takingReplacesTheLetters();
    void escClosesAndTypingOnFollows();
    void arrowsMoveTheHighlight();
    void filesAfterEquals_data();
    void filesAfterEquals();
    void labelsAfterAJump_data();
    void labelsAfterAJump();
    void theListLeavesTheLineVisible();
    void closedByTheLockAndByTheSetting();

private:
    TestWindow* t_ = nullptr;
    ProgramEditor* editor() { return t_->window.editor(); }
    EditorOffers* offers() { return editor()->offers(); }
    // The program so far, the caret at its "|" or else at its end.
    void Start(QString program) {
        // The position is taken before the marker is removed, so it is the offset in the text
        // without "|". For "|\r\nпеременная шарик" it is 0, so typing goes on a new first line
        // above the declaration. No marker gives -1 and the caret goes to the end.
        const qsizetype caret = program.indexOf(u'|');
        program.remove(u'|');
        editor()->setCrLfText(program);
        editor()->setCaretOffset(caret < 0 ? program.size() : caret);
    }
};

void EditorOffersTest::init() {
    t_ = new TestWindow;
    QVERIFY(QTest::qWaitForWindowExposed(&t_->window));
    // Type sends key events to the editor, which needs focus for them to arrive.
    editor()->setFocus();
}

void EditorOffersTest::cleanup() {
    delete t_;
    t_ = nullptr;
}

void EditorOffersTest::firstOffer_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first");
    struct Row {
        const char* name;
        const char16_t* program;
        const char16_t* typed;
        const char16_t* first;
    };
    // Typed letters may carry one slip: a missing, wrong or swapped letter, even near the start.
    // Capitals still match, and the offer is in lower case. "по" puts the shorter "пока" first.
    // Declared names are offered, even when declared below, and after "кот." the member "угол" is
    // offered.
    const Row rows[] = {
        {"beginning", u"", u"впе", u"вперед"},
        {"shorter first", u"", u"по", u"пока"},
        {"capitals", u"", u"ПОВ", u"повторить"},
        {"a letter left out", u"", u"напрво", u"направо"},
        {"a wrong letter", u"", u"павторить", u"повторить"},
        {"a swapped pair", u"", u"вперде", u"вперед"},
        {"a typo in the beginning", u"", u"павт", u"повторить"},
        {"a command coloured by its line", u"", u"подн", u"поднять перо"},
        {"words of two", u"", u"кон", u"конец условия"},
        {"after a point", u"картинка кот\r\n", u"кот.уг", u"угол"},
        {"a declared variable", u"переменная счетчик\r\n", u"сче", u"счетчик"},
        {"a declared picture", u"картинка кот\r\n", u"ко", u"кот"},
        {"a name declared later", u"|\r\nпеременная шарик", u"шар", u"шарик"},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << QString::fromUtf16(r.program) << QString::fromUtf16(r.typed)
                              << QString::fromUtf16(r.first);
}

void EditorOffersTest::firstOffer() {
    QFETCH(QString, program);
    QFETCH(QString, typed);
    QFETCH(QString, first);
    Start(program);
    Type(editor(), typed);
    // A matching first offer must also be highlighted, so Tab or Enter would take it.
    QVERIFY(offers()->open());
    QCOMPARE(offers()->offers().value(0), first);
    QCOMPARE(offers()->highlighted(), first);
}

void EditorOffersTest::nothingOffered_data() {
    QTest::addColumn<QString>("typed");
    // No offer for one letter, a finished word, text after a number, text in a comment or quotes,
    // a name being declared or after a blank.
    QTest::newRow("one letter") << QStringLiteral("в");
    QTest::newRow("the word whole") << QStringLiteral("вперед");
    QTest::newRow("nothing close") << QStringLiteral("щыъ");
    QTest::newRow("a number") << QStringLiteral("10вп");
    QTest::newRow("in a comment") << QStringLiteral("вперед 10 'впе");
    QTest::newRow("in a text") << QStringLiteral("пиши \"впе");
    QTest::newRow("a new variable's name") << QStringLiteral("переменная впе");
    QTest::newRow("a new picture's name") << QStringLiteral("картинка нап");
    QTest::newRow("past the word") << QStringLiteral("впе ");
}

void EditorOffersTest::nothingOffered() {
    QFETCH(QString, typed);
    Type(editor(), typed);
    // On failure, the message lists what was offered.
    QVERIFY2(!offers()->open(), qPrintable(offers()->offers().join(u',')));
}

void EditorOffersTest::aWholeWordIsNotOfferedNorTakenByEnter() {
    Type(editor(), QStringLiteral("пока"));
    QVERIFY(offers()->open());
    QVERIFY(!offers()->offers().contains(QStringLiteral("пока")));
    QVERIFY(offers()->offers().contains(QStringLiteral("показать")));
    // An exact word is left out of the list and nothing is highlighted, so Enter falls through to
    // a plain new line.
    QCOMPARE(offers()->highlighted(), QString());
    QTest::keyClick(editor(), Qt::Key_Return);
    QVERIFY(!offers()->open());
    QCOMPARE(editor()->crLfText(), QStringLiteral("пока\r\n"));
    // Down picks the first all the same.
    Type(editor(), QStringLiteral("пока"));
    // Down highlights the first offer even with nothing highlighted. Tab then replaces the whole
    // "пока" with "показать".
    QTest::keyClick(editor(), Qt::Key_Down);
    QTest::keyClick(editor(), Qt::Key_Tab);
    QCOMPARE(editor()->crLfText(), QStringLiteral("пока\r\nпоказать"));
}

void EditorOffersTest::takingReplacesTheLetters_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    // 0 means the first item is taken with a mouse click instead of a key.
    QTest::newRow("a click") << 0;
}

void EditorOffersTest::takingReplacesTheLetters() {
    QFETCH(int, key);
    // The program already has a line, so the replaced word is checked on a following line.
    Start(QStringLiteral("повторить 4 {\r\n"));
    Type(editor(), QStringLiteral("напрво"));
    QCOMPARE(offers()->highlighted(), QStringLiteral("направо"));
    if (key) {
        QTest::keyClick(editor(), Qt::Key(key));
    } else {
        QListWidget* list = offers()->popup()->list();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
    }
    QVERIFY(!offers()->open());
    QCOMPARE(editor()->crLfText(), QStringLiteral("повторить 4 {\r\nнаправо"));
    // The caret ends after the inserted word, here the end of the text.
    QCOMPARE(editor()->caretOffset(), editor()->crLfText().size());
    // Focus returns to the editor even after a click in the list.
    QVERIFY(editor()->hasFocus());
    // One step of undo takes it back.
    editor()->undo();
    QCOMPARE(editor()->crLfText(), QStringLiteral("повторить 4 {\r\nнапрво"));
}

void EditorOffersTest::escClosesAndTypingOnFollows() {
    Type(editor(), QStringLiteral("по"));
    const QStringList first = offers()->offers();
    Type(editor(), QStringLiteral("в"));
    // Another letter narrows the list, and Backspace brings back exactly the earlier list.
    QVERIFY(offers()->offers().size() < first.size());
    QCOMPARE(offers()->offers().value(0), QStringLiteral("повторить"));
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QCOMPARE(offers()->offers(), first);
    QTest::keyClick(editor(), Qt::Key_Escape);
    QVERIFY(!offers()->open());
    // Escape closes the list without changing the text.
    QCOMPARE(editor()->crLfText(), QStringLiteral("по"));
    // A caret moved elsewhere closes it too.
    Type(editor(), QStringLiteral("в"));
    QVERIFY(offers()->open());
    // Moving the caret with Left closes the list; the text is unchanged.
    QTest::keyClick(editor(), Qt::Key_Left);
    QVERIFY(!offers()->open());
    QCOMPARE(editor()->crLfText(), QStringLiteral("пов"));
}

void EditorOffersTest::arrowsMoveTheHighlight() {
    Type(editor(), QStringLiteral("по"));
    const QStringList shown = offers()->offers();
    // At least three offers are needed, so that Down, Up and PageDown reach distinct entries.
    QVERIFY(shown.size() >= 3);
    QTest::keyClick(editor(), Qt::Key_Down);
    QCOMPARE(offers()->highlighted(), shown[1]);
    QTest::keyClick(editor(), Qt::Key_Up);
    // Up from the second entry reaches the first, and a further Up stays there instead of
    // wrapping.
    QTest::keyClick(editor(), Qt::Key_Up);
    QCOMPARE(offers()->highlighted(), shown[0]);
    QTest::keyClick(editor(), Qt::Key_PageDown);
    QCOMPARE(offers()->highlighted(), shown.last());
    QTest::keyClick(editor(), Qt::Key_Tab);
    // Tab replaces "по" with the last offer, which becomes the whole text.
    QCOMPARE(editor()->crLfText(), shown.last());
}

void EditorOffersTest::filesAfterEquals_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered");
    const QStringList files = {QStringLiteral("кот.bmp"), QStringLiteral("кошка.bmp")};
    // After "кот = " the files come from the folder belonging to кот's kind: a declared picture
    // reads Картинки, фон reads Фоны and звук reads Звуки. Typed letters filter them, and "к"
    // matches both files. A variable, or no blank after "=" before letters, gets nothing, except
    // "звук=" which needs no blank.
    QTest::newRow("picture") << QStringLiteral("Картинки") << QStringLiteral("кот = ") << QString()
                             << files;
    QTest::newRow("picture, letters")
        << QStringLiteral("Картинки") << QStringLiteral("кот = ") << QStringLiteral("кош")
        << QStringList{QStringLiteral("кошка.bmp")};
    QTest::newRow("background") << QStringLiteral("Фоны") << QStringLiteral("фон = ") << QString()
                                << files;
    QTest::newRow("sound, no blank")
        << QStringLiteral("Звуки") << QStringLiteral("звук=") << QStringLiteral("к") << files;
    QTest::newRow("a variable") << QStringLiteral("Картинки") << QStringLiteral("икс = ")
                                << QString() << QStringList();
    QTest::newRow("before the blank")
        << QStringLiteral("Картинки") << QStringLiteral("кот =") << QString() << QStringList();
}

void EditorOffersTest::filesAfterEquals() {
    QFETCH(QString, folder);
    QFETCH(QString, line);
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    const QDir program(t_->folder.path());
    // The folder is made inside the window's program folder, and the two empty files stand in the
    // listing.
    QVERIFY(program.mkdir(folder));
    for (const char16_t* name : {u"кот.bmp", u"кошка.bmp"}) {
        QFile file(program.filePath(folder + u'/' + QString::fromUtf16(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Declares кот as a picture and икс as a variable, the two kinds the rows compare.
    Start(QStringLiteral("картинка кот\r\nпеременная икс\r\n"));
    Type(editor(), line + typed);
    QCOMPARE(offers()->offers(), offered);
    if (offered.isEmpty()) return;
    QTest::keyClick(editor(), Qt::Key_Tab);
    // Tab puts the first file right after the line, replacing any typed letters.
    QCOMPARE(editor()->document()->lastBlock().text(), line + offered[0]);
}

void EditorOffersTest::labelsAfterAJump_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("offered");
    const QString circle = QStringLiteral("круг"), end = QStringLiteral("Конец");
    // The program below has the labels круг and Конец. "не метка:" sits in a comment and is not
    // one. A typo is tolerated, mixed case and doubled blanks after a condition still work, but
    // "уйти к " is not a jump.
    QTest::newRow("nothing typed yet") << QStringLiteral("перейти к ") << QStringList{circle, end};
    QTest::newRow("letters") << QStringLiteral("перейти к кр") << QStringList{circle};
    QTest::newRow("a letter typed wrong")
        << QStringLiteral("перейти к кург") << QStringList{circle};
    QTest::newRow("after a condition")
        << QStringLiteral("если 1 = 1 то  Перейти К  ко") << QStringList{end};
    QTest::newRow("before the blank") << QStringLiteral("перейти к") << QStringList();
    QTest::newRow("a word ending as the jump") << QStringLiteral("уйти к ") << QStringList();
}

void EditorOffersTest::labelsAfterAJump() {
    QFETCH(QString, line);
    QFETCH(QStringList, offered);
    // The caret sits on the empty first line, above the labels, which are declared later.
    Start(QStringLiteral("|\r\nкруг:\r\nвперед 1 ' не метка:\r\n  Конец: ' в конце\r\n"));
    Type(editor(), line);
    QCOMPARE(offers()->offers(), offered);
    if (offered.isEmpty()) return;
    QTest::keyClick(editor(), Qt::Key_Tab);
    // The letters after the last blank are replaced. "перейти к кург" becomes "перейти к круг",
    // and "перейти к " simply has the label appended.
    QCOMPARE(editor()->document()->firstBlock().text(),
             line.left(line.lastIndexOf(u' ') + 1) + offered[0]);
}

void EditorOffersTest::theListLeavesTheLineVisible() {
    // Sixty lines make the text taller than the view, so the first and last lines sit at opposite
    // edges.
    QStringList lines(60, QStringLiteral("вперед 1"));
    for (bool last : {false, true}) {
        editor()->setCrLfText(lines.join(QStringLiteral("\r\n")));
        // The first pass opens a line near the top, the second a line at the bottom.
        editor()->moveCursor(last ? QTextCursor::End : QTextCursor::Start);
        editor()->moveCursor(QTextCursor::EndOfLine);
        QTest::keyClick(editor(), Qt::Key_Return);
        Type(editor(), QStringLiteral("по"));
        QVERIFY(offers()->open());
        QWidget* window = &t_->window;
        // cursorRect is in viewport coordinates. It is mapped into the window so it can be
        // compared with the popup's geometry.
        const QRect line(editor()->viewport()->mapTo(window, editor()->cursorRect().topLeft()),
                         editor()->cursorRect().size());
        const QRect list = offers()->popup()->geometry();
        QVERIFY2(!list.intersects(line), last ? "last line" : "first line");
        QVERIFY(window->rect().contains(list));
        // Near the top the list goes below the line; on the last line it goes above.
        QCOMPARE(list.top() > line.top(), !last);
        QTest::keyClick(editor(), Qt::Key_Escape);
    }
}

void EditorOffersTest::closedByTheLockAndByTheSetting() {
    Type(editor(), QStringLiteral("впе"));
    QVERIFY(offers()->open());
    // Locking the workbench closes an open list.
    t_->window.LockWorkbench();
    QVERIFY(!offers()->open());
    t_->window.UnlockWorkbench();

    QCheckBox* setting = t_->window.dialogs()->settings()->wordOffers();
    QVERIFY(setting->isChecked());
    // The checkbox acts at once, without OK or even opening the dialog.
    setting->click();
    QVERIFY(!offers()->enabled());
    // "впер" is a prefix that offered before, yet nothing opens while the setting is off.
    Type(editor(), QStringLiteral("р"));
    QVERIFY(!offers()->open());
    setting->click();
    // After turning the setting back on, a new line is started so "напр" is typed fresh.
    QTest::keyClick(editor(), Qt::Key_Return);
    Type(editor(), QStringLiteral("напр"));
    QVERIFY(offers()->open());
}

ZIGLET_UI_TEST(EditorOffersTest)
#include "editor_offers_test.moc"
