// Colours of the program text: which parts of a line get which colour, that
// every colour reads on the editor's background, and that colouring leaves the
// text, the caret and undo alone.
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <cmath>

#include "ui/program_editor.h"
#include "ui/program_highlighter.h"
#include "ui/ui_test_main.h"

using namespace ziglet;

namespace {

// A line's colours drawn under it, one sign a character: k keyword, n number,
// t text, c comment, l label, b brace, v declared name, a blank for none.
QString Marks(const QString& line, const QSet<QString>& names) {
    QString marks(line.size(), u' ');
    const QString signs = QStringLiteral("kntclbv");
    for (const WordSpan& span : ColouredSpans(line, names))
        for (int i = span.start; i < span.start + span.length; ++i)
            marks[i] = signs[int(span.kind)];
    return marks;
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(const QColor& colour) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour the editor shows at a character of a line.
QColor ColourAt(ProgramEditor& editor, int line, int column) {
    const QTextBlock block = editor.document()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length)
            return range.format.foreground().color();
    return editor.palette().color(QPalette::Text);
}

}  // namespace

class HighlighterTest : public QObject {
    Q_OBJECT
private slots:
    void spans_data();
    void spans();
    void declaredNames_data();
    void declaredNames();
    void everyColourReadsOnTheBackground();
    void colouringLeavesTextCaretAndUndoAlone();
    void pastedNamesAreColouredEverywhere();
};

void HighlighterTest::spans_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("marks");
    struct Row {
        const char* name;
        const char16_t* line;
        const char16_t* marks;
    };
    const Row rows[] = {
        {"command and number", u"вперед 100", u"kkkkkk nnn"},
        {"capitals", u"ВПЕРЕД 100", u"kkkkkk nnn"},
        {"mistyped keyword stays plain", u"впиред 100", u"       nnn"},
        {"loop with braces", u"повторить 4 {", u"kkkkkkkkk n b"},
        {"for loop", u"повторять для i = 1 до 5 шаг 2", u"kkkkkkkkk kkk v   n kk n kkk n"},
        {"phrase", u"поднять перо", u"kkkkkkkkkkkk"},
        {"phrase with two blanks", u"опустить  хвост", u"kkkkkkkkkkkkkkk"},
        {"text in quotes", u"пиши \"5 раз\"", u"kkkk ttttttt"},
        {"unclosed text", u"пиши \"ой", u"kkkk ttt"},
        {"comment", u"вперед 5 ' идти", u"kkkkkk n cccccc"},
        {"quote inside a text starts a comment as the language reads it", u"пиши \"a'b\"",
         u"kkkk ttccc"},
        {"label line", u"  метка1:", u"  lllllll"},
        {"label with comment", u"метка1: ' here", u"lllllll cccccc"},
        {"jump names a label", u"перейти к метка1", u"kkkkkkkkk llllll"},
        {"colon inside a line is no label", u"если х=1 то вперед 2", u"kkkk v n kk kkkkkk n"},
        {"name with digits is no number", u"x1 = 2", u"     n"},
        {"decimal numbers", u"перо 2.5 + .5", u"kkkk nnn   nn"},
        {"picture property", u"кот.вперед 10", u"vvvkkkkkkk nn"},
        {"turtle property", u"черепаха.угол = 90", u"kkkkkkkkkkkkk   nn"},
        {"file name is no picture", u"кот = кот.bmp", u"vvv          "},
        {"unknown property stays plain", u"кот.прыжок", u"vvv       "},
        {"sensor and random", u"если датчик > случайное то", u"kkkk kkkkkk   kkkkkkkkk kk"},
        {"colour function", u"цвет rgb(250, 0, 0)", u"kkkk kkk nnn  n  n "},
        {"event", u"событие нажата клавиша 38", u"kkkkkkk kkkkkkkkkkkkkk nn"},
        {"undeclared word stays plain", u"собака = 1", u"         n"},
        {"empty line", u"", u""},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << QString::fromUtf16(row.line) << QString::fromUtf16(row.marks);
}

void HighlighterTest::spans() {
    QFETCH(QString, line);
    QFETCH(QString, marks);
    const QSet<QString> names = {QStringLiteral("i"), QStringLiteral("х"), QStringLiteral("x"),
                                 QStringLiteral("кот")};
    QCOMPARE(Marks(line, names), marks);
}

void HighlighterTest::declaredNames_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::newRow("variable") << QStringLiteral("переменная х") << QStringLiteral("х");
    QTest::newRow("picture in capitals")
        << QStringLiteral("  Картинка Кот") << QStringLiteral("кот");
    QTest::newRow("comment after")
        << QStringLiteral("переменная бум ' счет") << QStringLiteral("бум");
    QTest::newRow("keyword alone") << QStringLiteral("переменная") << QString();
    QTest::newRow("no blank after") << QStringLiteral("картинкакот") << QString();
    QTest::newRow("other command") << QStringLiteral("кот = кот.bmp") << QString();
}

void HighlighterTest::declaredNames() {
    QFETCH(QString, line);
    QFETCH(QString, name);
    QCOMPARE(DeclaredName(line), name);
}

void HighlighterTest::everyColourReadsOnTheBackground() {
    ProgramEditor editor;
    const QColor background = editor.palette().color(QPalette::Base);
    for (WordKind kind : AllWordKinds) {
        const double contrast = Contrast(WordColour(kind), background);
        QVERIFY2(contrast >= 4.5,
                 qPrintable(QStringLiteral("kind %1: %2").arg(int(kind)).arg(contrast)));
    }
}

void HighlighterTest::colouringLeavesTextCaretAndUndoAlone() {
    ProgramEditor editor;
    editor.show();
    const QString text = QStringLiteral("переменная ab\r\nabc = 5\r\nвперед abc\r\n");
    editor.setCrLfText(text);
    QCoreApplication::processEvents();
    const QColor plain = editor.palette().color(QPalette::Text);
    QCOMPARE(ColourAt(editor, 1, 0), plain);
    QCOMPARE(ColourAt(editor, 2, 0), WordColour(WordKind::Keyword));

    // Typing the last letter of the declaration colours the name on the other lines.
    editor.setCaretOffset(13);
    const int undoSteps = editor.document()->availableUndoSteps();
    QTest::keyClick(&editor, 'c');
    QCOMPARE(ColourAt(editor, 1, 0), WordColour(WordKind::Name));
    QCOMPARE(ColourAt(editor, 2, 7), WordColour(WordKind::Name));
    QCOMPARE(editor.crLfText(), QStringLiteral("переменная abc\r\nabc = 5\r\nвперед abc\r\n"));
    QCOMPARE(editor.caretOffset(), 14);
    QCOMPARE(editor.document()->availableUndoSteps(), undoSteps + 1);

    // Undoing it takes the colour away again, and only the letter is undone.
    editor.undo();
    QCOMPARE(editor.crLfText(), text);
    QCOMPARE(ColourAt(editor, 1, 0), plain);
    QCOMPARE(editor.caretOffset(), 13);
}

// A paste that declares names colours them on its own lines and on the lines
// around it; a paste over a declaration takes the colour away everywhere.
void HighlighterTest::pastedNamesAreColouredEverywhere() {
    ProgramEditor editor;
    editor.show();
    editor.setCrLfText(QStringLiteral("вперед кот\r\n\r\nназад пес"));
    QCoreApplication::processEvents();
    const QColor plain = editor.palette().color(QPalette::Text);
    QTextCursor cursor(editor.document()->findBlockByNumber(1));
    cursor.insertText(QStringLiteral("переменная кот\nпеременная пес\nкот = пес"));
    const QColor name = WordColour(WordKind::Name);
    QCOMPARE(ColourAt(editor, 0, 7), name);
    QCOMPARE(ColourAt(editor, 3, 0), name);
    QCOMPARE(ColourAt(editor, 3, 6), name);
    QCOMPARE(ColourAt(editor, 4, 6), name);

    cursor.setPosition(editor.document()->findBlockByNumber(1).position());
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    cursor.insertText(QStringLiteral("переменная мяу\n"));
    QCOMPARE(ColourAt(editor, 0, 7), plain);
    QCOMPARE(ColourAt(editor, 2, 0), plain);
    QCOMPARE(ColourAt(editor, 3, 6), plain);
}

ZIGLET_UI_TEST(HighlighterTest)
#include "highlighter_test.moc"
