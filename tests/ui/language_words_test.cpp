// The table of the language's words as the workbench shows it: every word the
// table colours is coloured, and nothing else of its rows; F1 on a word opens
// its row's section (manual_key_test finds every section on the manual's page);
// the palette and the quick help use only the table's words.
#include <QtTest>
#include <optional>

#include "ui/command_palette.h"
#include "ui/help_text.h"
#include "ui/manual_anchors.h"
#include "ui/program_highlighter.h"
#include "ui/ui_test_main.h"
#include "words/words.h"

using namespace ziglet;

namespace {

// The one span a text is coloured as, or none.
std::optional<WordSpan> OnlySpan(const QString& line) {
    const std::vector<WordSpan> spans = ColouredSpans(line, {});
    if (spans.size() != 1) return std::nullopt;
    return spans.front();
}

bool ColouredWhole(const QString& line, int from) {
    const std::optional<WordSpan> span = OnlySpan(line);
    return span && span->kind == WordKind::Keyword && span->start == from &&
           span->start + span->length == line.size();
}

}  // namespace

class LanguageWordsTest : public QObject {
    Q_OBJECT
private slots:
    void everyColouredWordIsColoured();
    void f1OpensEachWordsSection();
    void paletteAndHelpUseTheLanguagesWords();
};

void LanguageWordsTest::everyColouredWordIsColoured() {
    for (const Word& word : LanguageWords) {
        const Colouring colour = word.colour;
        for (const char16_t* start : word.starts) {
            if (!start || colour != Colouring::Starts) continue;
            // A phrase is coloured with its blanks, however many.
            const QString phrase = QString::fromUtf16(start);
            QVERIFY2(ColouredWhole(phrase, 0), qPrintable(phrase));
            QVERIFY2(ColouredWhole(QString(phrase).replace(u' ', QStringLiteral("  ")), 0),
                     qPrintable(phrase));
        }
        for (const char16_t* spelling : word.spellings) {
            if (!spelling) continue;
            const QString text = QString::fromUtf16(spelling);
            const bool alone = colour == Colouring::Alone || colour == Colouring::Both;
            const bool afterPoint = colour == Colouring::AfterPoint || colour == Colouring::Both;
            QVERIFY2(ColouredWhole(text, 0) == alone, qPrintable(text));
            QVERIFY2(ColouredWhole(text.toUpper(), 0) == alone, qPrintable(text));
            // After a point (кот.угол) the point is coloured with the word.
            if (text.contains(u' ') || text.contains(u'.')) continue;
            const QString property = QStringLiteral("кот.") + text;
            const std::vector<WordSpan> spans = ColouredSpans(property, {});
            const bool coloured = !spans.empty() && spans.back().kind == WordKind::Keyword &&
                                  spans.back().start == 3 && spans.back().length == text.size() + 1;
            QVERIFY2(coloured == afterPoint, qPrintable(property));
        }
    }
}

void LanguageWordsTest::f1OpensEachWordsSection() {
    for (const Word& word : LanguageWords)
        for (const char16_t* spelling : word.spellings) {
            const QString text = spelling ? QString::fromUtf16(spelling) : QString();
            if (text.isEmpty() || text.contains(u' ') || text.contains(u'.')) continue;
            const QString section =
                QString::fromUtf16(word.anchor.data(), qsizetype(word.anchor.size()));
            QCOMPARE(ManualAnchor(text, 0), section);
            QCOMPARE(ManualAnchor(text.toUpper(), int(text.size())), section);
        }
}

// What the palette inserts and the quick help's headings are words of the
// table: coloured whole, and the headings with a manual section.
void LanguageWordsTest::paletteAndHelpUseTheLanguagesWords() {
    for (const PaletteEntry& entry : PaletteEntries) {
        const QString text = QString::fromUtf16(entry.text).trimmed();
        if (text == u"{" || text == u"}") continue;
        QVERIFY2(ColouredWhole(text, 0), qPrintable(text));
    }
    const QStringList help = HelpText().split(QStringLiteral("\r\n"));
    int headings = 0;
    for (qsizetype i = 1; i + 1 < help.size(); ++i) {
        // A heading follows an empty line and comes before its indented lines.
        if (!help[i - 1].isEmpty() || help[i].isEmpty() || help[i].startsWith(u' ') ||
            !help[i + 1].startsWith(u' '))
            continue;
        ++headings;
        const QString heading = help[i].toLower();
        QVERIFY2(ColouredWhole(heading, 0), qPrintable(heading));
        QVERIFY2(!ManualAnchor(heading, 0).isEmpty(), qPrintable(heading));
    }
    QCOMPARE(headings, 19);
}

ZIGLET_UI_TEST(LanguageWordsTest)
#include "language_words_test.moc"
