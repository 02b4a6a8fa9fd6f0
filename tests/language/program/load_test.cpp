/*
 * Tests the load pass, which turns the editor text into numbered program lines, writes a backup,
 * collects declarations, events and labels, and reports faults before any line runs. Each test
 * builds a ProgramRun over a fresh folder and host, loads it, then reads the machine's tables and
 * the host's text, messages, change mark and caret. Tables such as program.lines, variables,
 * pictures and events are indexed from 1, so loops run 1 to the count. Loaded fixes the order the
 * change-mark tests rely on: the host's mark is set first, then the load runs.
 */
#include "program/load.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/program_run.h"
#include "support/test_files.h"

using namespace ziglet;

namespace {

struct Loaded : ProgramRun {
    // The mark is set before Load, so the tests can tell that the load leaves it as it found it
    // rather than resetting it.
    explicit Loaded(const QString& text, bool modified = false) : ProgramRun(text) {
        host.modified = modified;
        Load();
    }
    QStringList Lines() const {
        QStringList out;
        // Stops at LineCount, which counts the empty line the load adds after the last one; the
        // expected lists below end with "" for that reason.
        for (int k = 1; k <= m.program.LineCount(); ++k) out << m.program.lines[k];
        return out;
    }
};

}  // namespace

TEST(LoadProgram, NormalisesLinesAndTheEditorText) {
    const struct {
        const char* editor;
        QStringList lines;
        const char* editorAfter;
    } cases[] = {
        {"", {""}, ""},
        {"вперед 100", {U("вперед 100"), ""}, "вперед 100\r\n"},
        {"вперед 100\r\n   ", {U("вперед 100"), ""}, "вперед 100\r\n"},
        {"  вперед    100   \r\n", {U("вперед 100"), ""}, "  вперед 100\r\n"},
        {"ВПЕРЕД 100\r\nЁЖ\r\n", {U("вперед 100"), U("ёж"), ""}, "ВПЕРЕД 100\r\nЁЖ\r\n"},
        {"\tналево\t90\r\n", {U("налево90"), ""}, "\tналево\t90\r\n"},
        {"вперед 1 ' шаг  вперёд\r\n",
         {U("вперед 1 ' шаг вперёд"), ""},
         "вперед 1 ' шаг вперёд\r\n"},
    };
    // The lines lose case, tabs, trailing blanks and repeated spaces. The editor text keeps its
    // case, tabs and indentation but loses repeated and trailing spaces and blank trailing lines,
    // and gains a closing CR LF: "  вперед    100   \r\n" becomes "  вперед 100\r\n".
    for (const auto& c : cases) {
        Loaded l(U(c.editor));
        EXPECT_EQ(l.Lines(), c.lines) << c.editor;
        EXPECT_EQ(l.host.text, U(c.editorAfter)) << c.editor;
        EXPECT_FALSE(l.m.program.loadFailed);
        EXPECT_FALSE(l.host.modified) << "normalisation alone never marks the program as changed";
    }
}

TEST(LoadProgram, KeepsAnEarlierChangeMark) {
    Loaded l(U("вперед  1"), true);
    EXPECT_TRUE(l.host.modified);
}

// The expected bytes keep the doubled and trailing spaces and the tab, one byte per character, and
// end in CR LF though the typed text did not.
TEST(LoadProgram, WritesTheLinesAsTypedIntoTheBackup) {
    Loaded l(U("вперед  100  \r\n\tЁ"));
    QFile backup(l.folder.filePath("backup.txt"));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), QByteArray("\xe2\xef\xe5\xf0\xe5\xe4  100  \r\n\t\xa8\r\n"));
}

TEST(LoadProgram, NeverWritesTheBackupOverTheProgramsOwnFile) {
    ProgramRun run("вперед 1");
    QFile program(run.folder.filePath("backup.txt"));
    ASSERT_TRUE(WriteFile(program.fileName(), "program as written\n"));
    // The program's own file is made to be the backup's path, so writing the backup would
    // overwrite it; the load has to compare file identities and skip the write.
    run.host.programFile = IdentityOf(program.fileName());
    run.Load();
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    EXPECT_EQ(program.readAll(), "program as written\n");
}

// The backup is what Восстановить reads back, so it is never longer than a
// program file may be: 65000 bytes as written, CR LF counted, are written;
// one more leaves the old backup alone, and the load goes on.
TEST(LoadProgram, NeverWritesABackupLongerThanAFileMayHold) {
    const struct {
        int lines;  // of 8 characters, each written with CR LF
        int extra;  // letters added to the last line
        bool fits;
    } cases[] = {{6500, 0, true}, {6500, 1, false}, {2, 70000, false}};
    // Each line is "пиши 12 " plus CR LF, 10 bytes: 6500 lines make 65000. The final CR LF is
    // chopped from the text because the backup adds one itself, as the earlier test shows, so the
    // written backup comes back to exactly 65000 bytes. One extra letter makes 65001 and is
    // refused; 70000 letters on a short program are refused too.
    for (const auto& c : cases) {
        QString text;
        for (int k = 0; k < c.lines; ++k) text += QStringLiteral("пиши 12 \r\n");
        text.chop(2);
        text += QString(c.extra, u'я');
        EXPECT_EQ(FitsInAProgramFile(text), c.fits) << c.lines << " " << c.extra;
        ProgramRun run(text);
        // An old backup is written first so that a refused write shows as the old contents
        // surviving.
        ASSERT_TRUE(WriteFile(run.folder.filePath("backup.txt"), "old\r\n"));
        run.Load();
        // A backup too long to write is not a load fault.
        EXPECT_FALSE(run.m.program.loadFailed);
        QFile backup(run.folder.filePath("backup.txt"));
        ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
        if (c.fits)
            EXPECT_EQ(backup.size(), 65000);
        else
            EXPECT_EQ(backup.readAll(), "old\r\n") << c.lines << " " << c.extra;
    }
}

TEST(LoadProgram, ReportsDeclarationErrorsOnTheirLine) {
    const struct {
        const char* program;
        const char* message;  // empty: the load succeeds
    } cases[] = {
        {"переменная x\r\nпеременная бум", ""},
        {"переменная x ' счётчик", ""},
        {"переменная x, y", "Ошибка в строке 1.\r\nНедопустимое имя переменной."},
        {"\r\nпеременная 2x", "Ошибка в строке 2.\r\nНедопустимое имя переменной."},
        {"переменная x2\r\nпеременная 0x", ""},
        {"переменная вперед", "Ошибка в строке 1.\r\nНедопустимое имя переменной."},
        {"переменная вперёд", "Ошибка в строке 1.\r\nНедопустимое имя переменной."},
        {"переменная звук\r\nпеременнаяпока", ""},
        {"переменная", "Ошибка в строке 1.\r\nНедопустимое имя переменной."},
        {"переменная x\r\nвперед 1\r\nпеременная x",
         "Ошибка в строке 3.\r\nПовторяющееся имя переменной."},
        {"картинка кот\r\nпеременная кот\r\nкартинка.кот = кот.bmp", ""},
        {"картинка", "Ошибка в строке 1.\r\nНедопустимое имя картинки."},
        {"картинка к.т", "Ошибка в строке 1.\r\nНедопустимое имя картинки."},
        {"картинка кот\r\nкартинка кот", "Ошибка в строке 2.\r\nПовторяющееся имя картинки."},
        {"картинка черепаха", "Ошибка в строке 1.\r\nНедопустимое имя картинки."},
    };
    // Names may not contain a comma, begin with a digit or be a reserved word in either spelling;
    // a variable and a picture may share a name; "переменнаяпока" is no declaration at all, since
    // the word runs on.
    for (const auto& c : cases) {
        Loaded l(U(c.program));
        if (*c.message == 0) {
            EXPECT_FALSE(l.m.program.loadFailed) << c.program;
            EXPECT_TRUE(l.host.messages.isEmpty()) << c.program;
        } else {
            EXPECT_TRUE(l.m.program.loadFailed) << c.program;
            EXPECT_EQ(l.host.messages.value(0), U(c.message)) << c.program;
        }
    }
}

TEST(LoadProgram, SortsNamesLongestFirstKeepingDeclarationOrder) {
    Loaded l(
        U("переменная a\r\nпеременная bb\r\nпеременная c\r\nпеременная ddd\r\n"
          "картинка к\r\nкартинка кот\r\nкартинка м"));
    QStringList vars, pics;
    for (int i = 1; i <= l.m.run.VariableCount(); ++i) vars << l.m.run.variables[i].name;
    for (int i = 1; i <= l.m.stage.PictureCount(); ++i) pics << l.m.stage.pictures[i].name;
    EXPECT_EQ(vars, (QStringList{"ddd", "bb", "a", "c"}));
    EXPECT_EQ(pics, (QStringList{U("кот"), U("к"), U("м")}));
    EXPECT_EQ(l.m.run.variables[1].value, "0");
    EXPECT_EQ(l.m.stage.pictures[1].visible, "1");
    EXPECT_TRUE(l.m.stage.pictures[1].file.isEmpty());
}

TEST(LoadProgram, CollectsEventsAndLabels) {
    const struct {
        const char* program;
        const char* message;  // empty: the load succeeds
    } cases[] = {
        {"событие нажата клавиша 38 ' вверх\r\nвперед 1\r\nконец события", ""},
        {"событие нажата клавиша 37\r\nконец события\r\nсобытие нажата клавиша 37\r\nконец события",
         "Ошибка в строке 3.\r\nПовторяющееся событие."},
        {"событие клавиша 38\r\nконец события", "Ошибка в строке 1.\r\nНеизвестное событие."},
        {"событие нажата клавиша 99999\r\nконец события",
         "Ошибка в строке 1.\r\nНеизвестное событие."},
        {"вперед 1\r\nсобытие нажата клавиша 38\r\nвперед 1",
         "Ошибка в строке 2.\r\nНе найден \"конец события\"."},
        {"событие нажата клавиша 38\r\nпиши событие\r\nконец события",
         "Ошибка в строке 1.\r\nВложенные события."},
        {"метка1:\r\nметка2 :", ""},
        {"метка1:\r\nметка1 :", "Ошибка в строке 2.\r\nПовторяющееся имя метки."},
        {"метка 1:", "Ошибка в строке 1.\r\nНеверное имя метки."},
        {"вперед:", "Ошибка в строке 1.\r\nНеверное имя метки."},
        {"а:б:", ""},
        {"переменная 1x\r\nметка 1:", "Ошибка в строке 1.\r\nНедопустимое имя переменной."},
    };
    // An event names a known kind and a key in range, must close before the program ends, and may
    // not contain a line mentioning an event. Labels end in ":", with no space inside the name and
    // no reserved word as a name.
    for (const auto& c : cases) {
        Loaded l(U(c.program));
        if (*c.message == 0) {
            EXPECT_FALSE(l.m.program.loadFailed) << c.program;
        } else {
            EXPECT_TRUE(l.m.program.loadFailed) << c.program;
            // The last message is read and then required to be the only one: a bad declaration
            // ends the load before the labels are checked, so "метка 1:" adds nothing.
            EXPECT_EQ(l.host.messages.value(l.host.messages.size() - 1), U(c.message)) << c.program;
            EXPECT_EQ(l.host.messages.size(), 1) << c.program;
        }
    }
}

TEST(LoadProgram, EventRowsHoldKeyAndBodyRange) {
    Loaded l(
        U("вперед 1\r\n\r\nсобытие нажата клавиша 38\r\nвперед 10\r\nконец события\r\n"
          "событие нажата клавиша 39\r\nконец события"));
    ASSERT_EQ(l.m.program.EventCount(), 2);
    EXPECT_EQ(l.m.program.events[1].key, 38);
    EXPECT_EQ(l.m.program.events[1].firstLine, 4);
    EXPECT_EQ(l.m.program.events[1].lastLine, 4);
    EXPECT_EQ(l.m.program.events[2].firstLine, 7);
    EXPECT_EQ(l.m.program.events[2].lastLine, 6);  // an empty body
}

// Unlike a bad declaration, an unknown event is reported and the pass continues to the later
// lines.
TEST(LoadProgram, AnUnknownEventDoesNotEndThePass) {
    Loaded l(U("событие клавиша 1\r\nконец события\r\nсобытие нажата клавиша 0\r\nконец события"));
    EXPECT_TRUE(l.m.program.loadFailed);
    // The unknown kind registers key 0; the second event on key 0 repeats it.
    EXPECT_EQ(l.host.messages, (QStringList{U("Ошибка в строке 1.\r\nНеизвестное событие."),
                                            U("Ошибка в строке 3.\r\nПовторяющееся событие.")}));
}

TEST(LoadProgram, PutsTheCaretOnTheFaultyLine) {
    Loaded l(U("вперед 1\r\nвперед 2\r\nпеременная 5"));
    EXPECT_EQ(l.host.caret, 20);  // start of line 3
}
