// The gallery's page: texts as the workbench shows them, nothing of a
// program's acting on the page, and cards in order whatever order they come in.
#include "gallery_page.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "gallery_page_writer.h"
#include "output.h"

using namespace ziglet;

namespace {

// Builds a finished entry whose exit code follows its messages: none gives 0 and any gives 1. The
// order test counts the one entry with a message, d.txt, under "С ошибками".
GalleryEntry Entry(const QString& name, const QStringList& messages = {}) {
    GalleryEntry e;
    e.name = name;
    e.outcome = GalleryEntry::Outcome::Finished;
    e.exitCode = messages.isEmpty() ? 0 : 1;
    e.messages = messages;
    e.text = QStringLiteral("вперед 10\r\n");
    return e;
}

// The runner's lines read back as the text they were made from.
TEST(RunnerOutput, ReadsBackExactly) {
    const struct {
        const char16_t* text;
        const char* printed;
    } cases[] = {
        {u"Место a | b\\c задано неверно.", "Место a | b\\\\c задано неверно."},
        {u"строка 1.\r\nстрока 2", "строка 1.\\x0d\\x0aстрока 2"},
        {u"x\x1b]0;title\x07y", "x\\x1b]0;title\\x07y"},
        {u"abc\u202edef\u2066\u200f", "abc\\u202edef\\u2066\\u200f"},
        {u"\\x41 \\u202e \\", "\\\\x41 \\\\u202e \\\\"},
        {u"\x7f\x85", "\\x7f\\x85"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(VisibleText(text), QString::fromUtf8(c.printed));
        EXPECT_EQ(TextFromVisible(VisibleText(text)), text);
    }
}

// Each message as the message panel shows it: a line break where it has one,
// every other character of the program's as it is.
TEST(GalleryPage, ShowsMessagesAsThePanelDoes) {
    // CRLF becomes <br> and HTML specials are escaped once, so a message's &amp; comes out as
    // &amp;amp;. Controls and direction marks go into an escape span, and the first case's
    // backslash and bar stay as they are.
    const struct {
        const char16_t* message;
        const char* shown;
    } cases[] = {
        {u"Ошибка в строке 1.\r\nМесто a | b\\c задано неверно.",
         "<li>Ошибка в строке 1.<br>Место a | b\\c задано неверно.</li>"},
        {u"Метка \"<b>&amp;\" не найдена.",
         "<li>Метка &quot;&lt;b&gt;&amp;amp;&quot; не найдена.</li>"},
        {u"x\x1b[2Jy", "<li>x<span class=\"escape\">\\x1b</span>[2Jy</li>"},
        {u"abc\u202edef", "<li>abc<span class=\"escape\">\\u202e</span>def</li>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        const QByteArray card = GalleryCard(Entry("a.txt", {QString::fromUtf16(c.message)}));
        EXPECT_TRUE(card.contains(c.shown)) << card.constData();
    }
}

// Names, headings and texts never turn the page's text around nor act on it.
TEST(GalleryPage, ShowsControlsInNamesAndTextsAsEscapes) {
    // The name starts with a direction mark and ends with a control character, either of which
    // could turn the heading around or act on the page.
    GalleryEntry e = Entry(QStringLiteral("\u202etxt.exe\x1b"));
    e.text = QStringLiteral("вперед 1\r\n' \u202e\t\x07\r\nназад 1");
    const QByteArray card = GalleryCard(e);
    EXPECT_TRUE(
        card.contains("<h2><span class=\"escape\">\\u202e</span>txt.exe"
                      "<span class=\"escape\">\\x1b</span></h2>"));
    // In the program text CRLF becomes a plain newline and the tab is kept, while the mark and the
    // bell are escaped.
    EXPECT_TRUE(
        card.contains("<pre>вперед 1\n' <span class=\"escape\">\\u202e</span>\t"
                      "<span class=\"escape\">\\x07</span>\nназад 1</pre>"));
    // A title cannot hold markup, so there the mark is written as its escape text with no span.
    const QByteArray start = StartOfGalleryPage(QStringLiteral("7\u202eБ"), 1).bytes;
    EXPECT_TRUE(start.contains("<title>Программы класса: 7\\u202eБ</title>"));
    EXPECT_TRUE(
        start.contains("<h1>Программы класса: 7<span class=\"escape\">\\u202e</span>Б</h1>"));
    // None of the raw characters may remain anywhere in either byte array.
    for (const QByteArray& bytes : {card, start}) {
        EXPECT_FALSE(bytes.contains("\u202e"));
        EXPECT_FALSE(bytes.contains('\x1b'));
        EXPECT_FALSE(bytes.contains('\x07'));
    }
}

// Cards that come early wait for those before them; the summary, written
// first as blanks, counts them all.
TEST(GalleryPage, PutsCardsInOrderWhateverOrderTheyComeIn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The writer takes an encoded path, and decodeName turns it back for reading.
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("page.html")));
    const QStringList names{"a.txt", "b.txt", "c.txt", "d.txt"};
    {
        OutputFile file(path);
        GalleryPageWriter writer(file, dir.path(), QString(), names.size());
        // Cards 2 and 3 come first and must wait until 0 and 1 are written.
        for (int index : {2, 3, 0, 1})
            writer.Add(index,
                       Entry(names[index], index == 3 ? QStringList{"ошибка"} : QStringList()));
        EXPECT_TRUE(writer.Finish());
    }
    QFile page(QFile::decodeName(path));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    // Each heading must lie after the one before, so the offsets found must strictly rise in the
    // names' order.
    qsizetype at = 0;
    for (const QString& name : names) {
        const qsizetype found = html.indexOf("<h2>" + name.toUtf8() + "</h2>");
        EXPECT_GT(found, at) << name.toStdString();
        at = found;
    }
    const QByteArray summary =
        "<p class=\"summary\">Программ: 4. Без ошибок: 3. С ошибками: 1. "
        "Не уложились, упали или не прочитаны: 0.</p>";
    // The summary lies before the first section even though it is counted only once every card is
    // in.
    EXPECT_LT(html.indexOf(summary), html.indexOf("<section")) << html.left(2000).constData();
    EXPECT_TRUE(html.endsWith("</html>\n"));
    // Only the page is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.html"});
}

// With a task the failing come first: b and d failed the check, e was killed, and a and c passed,
// each group in index order, giving b, d, e, a, c.
TEST(GalleryPage, WithATaskPutsTheFailingFirstEachGroupInOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("page.html")));
    const QStringList names{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"};
    const std::vector<bool> passed{true, false, true, false, false};
    {
        OutputFile file(path);
        GalleryPageWriter writer(file, dir.path(), QString(), names.size(), true);
        for (int index : {4, 0, 2, 1, 3}) {
            GalleryEntry e = Entry(names[index]);
            e.checked = true;
            e.passed = passed[index];
            e.exitCode = e.passed ? 0 : 6;
            e.stars = 2;
            e.reason = e.passed ? QStringLiteral("Получилось!")
                                : QStringLiteral("Рисунок пока не такой, как нужно.");
            if (index == 4) e.outcome = GalleryEntry::Outcome::Killed;
            writer.Add(index, e);
        }
        EXPECT_TRUE(writer.Finish());
    }
    QFile page(QFile::decodeName(path));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    qsizetype at = 0;
    for (const char* name : {"b.txt", "d.txt", "e.txt", "a.txt", "c.txt"}) {
        const qsizetype found = html.indexOf(QByteArray("<h2>") + name + "</h2>");
        EXPECT_GT(found, at) << name;
        at = found;
    }
    // The killed entry fails the check but is counted as one that fell or was not read, not as one
    // that failed the task.
    EXPECT_EQ(html.count("задание выполнено ★★"), 2);
    EXPECT_EQ(html.count("задание не выполнено: Рисунок пока не такой, как нужно."), 2);
    EXPECT_EQ(html.count("зависла и была остановлена"), 1);
    EXPECT_TRUE(
        html.contains("Программ: 5. Выполнили задание: 2. Не выполнили: 2. "
                      "Упали или не прочитаны: 1."));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.html"});
}

}  // namespace
