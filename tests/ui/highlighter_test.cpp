// Colours of the program text: which parts of a line get which colour, that
// every colour of every palette reads on the editor's background, that words
// written alike never differ by red against green alone where a palette
// promises so, that a palette chosen recolours the editor, and that colouring
// leaves the text, the caret and undo alone.
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <optional>

#include "ui/colour_contrast.h"
#include "ui/program_editor.h"
#include "ui/program_highlighter.h"
#include "ui/ui_test_main.h"

using namespace ziglet;

Q_DECLARE_METATYPE(ziglet::PaletteChoice)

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

QColor Usual(WordKind kind) {
    return PaletteOf(PaletteChoice::Usual)[kind].colour;
}

// The format the editor shows at a character of a line; none for plain text.
std::optional<QTextCharFormat> FormatAt(ProgramEditor& editor, int line, int column) {
    const QTextBlock block = editor.document()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length) return range.format;
    return std::nullopt;
}

// The colour the editor shows at a character of a line.
QColor ColourAt(ProgramEditor& editor, int line, int column) {
    const auto format = FormatAt(editor, line, column);
    return format ? format->foreground().color() : editor.palette().color(QPalette::Text);
}

}  // namespace

class HighlighterTest : public QObject {
    Q_OBJECT
private slots:
    void spans_data();
    void spans();
    void declaredNames_data();
    void declaredNames();
    void everyColourReadsOnTheBackground_data();
    void everyColourReadsOnTheBackground();
    void wordsWrittenAlikeDifferBeyondRedAndGreen_data();
    void wordsWrittenAlikeDifferBeyondRedAndGreen();
    void stopMarksDifferBeyondRedAndGreen_data();
    void stopMarksDifferBeyondRedAndGreen();
    void usualPaletteIsTheWorkbenchsOwn();
    void chosenPaletteRecoloursTheEditor_data();
    void chosenPaletteRecoloursTheEditor();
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

void HighlighterTest::everyColourReadsOnTheBackground_data() {
    QTest::addColumn<PaletteChoice>("choice");
    for (PaletteChoice choice : AllPalettes)
        QTest::newRow(qPrintable(PaletteName(choice))) << choice;
}

void HighlighterTest::everyColourReadsOnTheBackground() {
    QFETCH(PaletteChoice, choice);
    ProgramEditor editor;
    editor.setPaletteChoice(choice);
    const WordPalette& palette = PaletteOf(choice);
    const QColor background = editor.palette().color(QPalette::Base);
    QCOMPARE(background, palette.background);
    for (WordKind kind : AllWordKinds) {
        const double contrast = ContrastRatio(palette[kind].colour, background);
        QVERIFY2(contrast >= palette.floor,
                 qPrintable(QStringLiteral("kind %1: %2").arg(int(kind)).arg(contrast)));
    }
    // The usual plain text is the workbench's own, a little under 4.5:1; the
    // other palettes hold it to their floor as well.
    if (choice != PaletteChoice::Usual)
        QVERIFY(ContrastRatio(editor.palette().color(QPalette::Text), background) >= palette.floor);
}

void HighlighterTest::wordsWrittenAlikeDifferBeyondRedAndGreen_data() {
    QTest::addColumn<PaletteChoice>("choice");
    QTest::addColumn<bool>("promised");
    QTest::newRow("high contrast") << PaletteChoice::HighContrast << true;
    QTest::newRow("colour-safe") << PaletteChoice::ColourSafe << true;
    // The usual palette's labels and braces, both bold, are brown and red: to
    // eyes without red or green cones nearly one colour. The check sees it.
    QTest::newRow("usual") << PaletteChoice::Usual << false;
}

// Two kinds written with the same face must still look apart to eyes that
// tell red from green poorly: at least 20 in CIELAB as those eyes see them.
void HighlighterTest::wordsWrittenAlikeDifferBeyondRedAndGreen() {
    QFETCH(PaletteChoice, choice);
    QFETCH(bool, promised);
    const WordPalette& palette = PaletteOf(choice);
    QStringList tooClose;
    for (WordKind a : AllWordKinds)
        for (WordKind b : AllWordKinds) {
            if (a >= b || !palette[a].SameFace(palette[b])) continue;
            for (ColourVision vision : {ColourVision::Protan, ColourVision::Deutan}) {
                const double apart = ColourDistance(SeenWith(vision, palette[a].colour),
                                                    SeenWith(vision, palette[b].colour));
                if (apart < 20)
                    tooClose << QStringLiteral("%1/%2 %3: %4")
                                    .arg(int(a))
                                    .arg(int(b))
                                    .arg(int(vision))
                                    .arg(apart, 0, 'f', 1);
            }
        }
    QVERIFY2(tooClose.isEmpty() == promised, qPrintable(tooClose.join(u", ")));
}

void HighlighterTest::stopMarksDifferBeyondRedAndGreen_data() {
    QTest::addColumn<PaletteChoice>("choice");
    // The usual orange and red differ in lightness as well.
    QTest::newRow("usual") << PaletteChoice::Usual;
    QTest::newRow("high contrast") << PaletteChoice::HighContrast;
    QTest::newRow("colour-safe") << PaletteChoice::ColourSafe;
}

// The bar of a stop by Esc and the bar of an error, and their tints, told
// apart by eyes that tell red from green poorly; and painted as the palette says.
void HighlighterTest::stopMarksDifferBeyondRedAndGreen() {
    QFETCH(PaletteChoice, choice);
    const StopMarks& marks = PaletteOf(choice).marks;
    QStringList tooClose;
    for (ColourVision vision : {ColourVision::Protan, ColourVision::Deutan})
        for (auto [a, b] :
             {std::pair{marks.stop, marks.error}, std::pair{marks.stopTint, marks.errorTint}}) {
            const double apart = ColourDistance(SeenWith(vision, a), SeenWith(vision, b));
            if (apart < 20) tooClose << QString::number(apart, 'f', 1);
        }
    QVERIFY2(tooClose.isEmpty(), qPrintable(tooClose.join(u", ")));

    ProgramEditor editor;
    editor.resize(300, 200);
    editor.setPaletteChoice(choice);
    editor.setCrLfText(QStringLiteral("вперед 1\r\nвперед 2"));
    for (bool error : {false, true}) {
        editor.MarkStopLine(1, error);
        const QImage shot = editor.grab().toImage();
        const QPoint bar =
            editor.contentsRect().topLeft() + QPoint(1, editor.fontMetrics().height() / 2);
        QCOMPARE(QColor(shot.pixel(bar)), error ? marks.error : marks.stop);
    }
}

// The default palette is exactly the colours the editor always had.
void HighlighterTest::usualPaletteIsTheWorkbenchsOwn() {
    ProgramEditor editor;
    QCOMPARE(editor.paletteChoice(), PaletteChoice::Usual);
    QCOMPARE(editor.palette().color(QPalette::Base), QColor(236, 236, 236));
    QCOMPARE(editor.palette().color(QPalette::Text), QColor(112, 112, 96));
    struct Row {
        WordKind kind;
        QColor colour;
        bool bold, italic;
    };
    const Row rows[] = {{WordKind::Keyword, QColor(0, 70, 170), true, false},
                        {WordKind::Number, QColor(176, 0, 110), false, false},
                        {WordKind::Text, QColor(0, 112, 32), false, false},
                        {WordKind::Comment, QColor(30, 100, 110), false, true},
                        {WordKind::Label, QColor(160, 70, 0), true, false},
                        {WordKind::Brace, QColor(200, 0, 0), true, false},
                        {WordKind::Name, QColor(110, 50, 180), false, false}};
    for (const Row& row : rows) {
        const WordStyle& style = editor.highlighter()->palette()[row.kind];
        QCOMPARE(style.colour, row.colour);
        QCOMPARE(style.bold, row.bold);
        QCOMPARE(style.italic, row.italic);
        QVERIFY(!style.underline);
    }
}

void HighlighterTest::chosenPaletteRecoloursTheEditor_data() {
    everyColourReadsOnTheBackground_data();
}

// Text typed before the choice is written anew in the palette's colours and faces.
void HighlighterTest::chosenPaletteRecoloursTheEditor() {
    QFETCH(PaletteChoice, choice);
    ProgramEditor editor;
    editor.show();
    editor.setCrLfText(
        QStringLiteral("переменная х\r\nметка1:\r\nповторить 4 { ' круг\r\n"
                       "пиши \"да\"\r\nперейти к метка1\r\nх = х + 1 }"));
    editor.setPaletteChoice(choice);
    QCoreApplication::processEvents();
    const WordPalette& palette = PaletteOf(choice);
    struct Sample {
        int line, column;
        std::optional<WordKind> kind;  // none: plain text
    };
    const Sample samples[] = {{0, 0, WordKind::Keyword}, {0, 11, WordKind::Name},
                              {1, 0, WordKind::Label},   {2, 10, WordKind::Number},
                              {2, 12, WordKind::Brace},  {2, 16, WordKind::Comment},
                              {3, 5, WordKind::Text},    {4, 10, WordKind::Label},
                              {5, 2, std::nullopt},      {5, 8, WordKind::Number}};
    for (const Sample& sample : samples) {
        const auto format = FormatAt(editor, sample.line, sample.column);
        const QString where = QStringLiteral("%1:%2").arg(sample.line).arg(sample.column);
        if (!sample.kind) {
            QVERIFY2(!format, qPrintable(where));
            QCOMPARE(ColourAt(editor, sample.line, sample.column), palette.text);
            continue;
        }
        QVERIFY2(format, qPrintable(where));
        const WordStyle& style = palette[*sample.kind];
        QCOMPARE(format->foreground().color(), style.colour);
        QCOMPARE(format->fontWeight() == QFont::Bold, style.bold);
        QCOMPARE(format->fontItalic(), style.italic);
        QCOMPARE(format->fontUnderline(), style.underline);
    }
    QCOMPARE(editor.palette().color(QPalette::Base), palette.background);
}

void HighlighterTest::colouringLeavesTextCaretAndUndoAlone() {
    ProgramEditor editor;
    editor.show();
    const QString text = QStringLiteral("переменная ab\r\nabc = 5\r\nвперед abc\r\n");
    editor.setCrLfText(text);
    QCoreApplication::processEvents();
    const QColor plain = editor.palette().color(QPalette::Text);
    QCOMPARE(ColourAt(editor, 1, 0), plain);
    QCOMPARE(ColourAt(editor, 2, 0), Usual(WordKind::Keyword));

    // Typing the last letter of the declaration colours the name on the other lines.
    editor.setCaretOffset(13);
    const int undoSteps = editor.document()->availableUndoSteps();
    QTest::keyClick(&editor, 'c');
    QCOMPARE(ColourAt(editor, 1, 0), Usual(WordKind::Name));
    QCOMPARE(ColourAt(editor, 2, 7), Usual(WordKind::Name));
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
    const QColor name = Usual(WordKind::Name);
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
