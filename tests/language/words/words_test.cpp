// The table of the language's words walked row by row: every command kind has
// its rows, every line beginning is classified as its row says (no earlier one
// takes it), a command's line runs, the load pass refuses exactly the reserved
// words as names, and the fuzzer's dictionary and the program generator know
// every word.
#include "words/words.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <algorithm>
#include <map>

#include "../../../tools/program_generator.h"
#include "program/statements.h"
#include "support/program_run.h"

using namespace ziglet;

namespace {

using K = StatementKind;

QString TextOf(const char16_t* text) {
    return QString::fromUtf16(text);
}

// What follows a line beginning in a line of the kind its row gives.
QString Rest(ArgumentAt argument) {
    switch (argument) {
        case ArgumentAt::WholeLine:
            return {};
        case ArgumentAt::Parts:
            return QStringLiteral(" 1 = 1 то вперед 1");
        default:
            return QStringLiteral(" 1");
    }
}

TEST(LanguageWords, EveryStatementKindHasItsRowsUnlessTheLoadPassMakesIt) {
    // The load pass makes these itself: names win over words, and a line no
    // row takes is not understood. Nothing also comes from declarations.
    const QSet<K> byTheLoadPass = {K::Nothing, K::NotUnderstood, K::Assign, K::Picture};
    std::map<K, int> rows;
    for (const Word& word : LanguageWords)
        if (word.use == WordUse::Command) ++rows[word.kind];
    for (int i = 0; i < StatementKindCount; ++i) {
        const K kind = K(i);
        if (kind == K::Nothing) continue;
        if (byTheLoadPass.contains(kind))
            EXPECT_EQ(rows.count(kind), 0u) << "kind " << i;
        else
            EXPECT_GT(rows.count(kind), 0u) << "kind " << i;
    }
}

TEST(LanguageWords, EveryLineBeginningIsClassifiedAsItsRowSays) {
    ProgramRun p("");
    p.Load();
    for (const LineStart& start : LineStarts) {
        const QString line = start.word.Text().toString() + Rest(start.argument);
        const Statement s = ClassifyStatement(p.m, line);
        EXPECT_EQ(s.kind, start.kind) << line.toStdString();
        if (start.argument == ArgumentAt::AfterWord ||
            start.argument == ArgumentAt::AfterEqualsOrWord) {
            EXPECT_EQ(s.Argument(), u" 1") << line.toStdString();
            EXPECT_EQ(s.number, 1.0) << line.toStdString();
        }
        if (start.argument == ArgumentAt::AfterEquals) {
            EXPECT_EQ(s.number, 1.0) << line.toStdString();
        }
    }
    // A line that only begins like the whole-line word is no command.
    for (const LineStart& start : LineStarts) {
        if (start.argument != ArgumentAt::WholeLine) continue;
        const QString line = start.word.Text().toString() + QStringLiteral(" 1");
        EXPECT_EQ(ClassifyStatement(p.m, line).kind, K::NotUnderstood) << line.toStdString();
    }
}

// Every command's line is run by the dispatch: none is refused as unknown.
TEST(LanguageWords, EveryCommandsLineRuns) {
    // Lines the load pass needs more of: their blocks and declarations.
    const std::map<K, const char*> whole = {
        {K::Nothing, "переменная а"},
        {K::Event, "событие нажата клавиша 38\r\nконец события"},
        {K::Jump, "м:\r\nперейти к м2\r\nм2:"},
        {K::Loop, "повторить 1 {\r\n}"},
    };
    const QString unknown = U("Неизвестная команда, переменная или картинка.");
    for (const LineStart& start : LineStarts) {
        const auto w = whole.find(start.kind);
        const QString program =
            w != whole.end() ? U(w->second) : start.word.Text().toString() + Rest(start.argument);
        ProgramRun p(program);
        p.Run();
        EXPECT_FALSE(p.Message().contains(unknown)) << program.toStdString();
    }
}

TEST(LanguageWords, NoSpellingIsInTwoRows) {
    QSet<QString> seen;
    for (const Word& word : LanguageWords)
        for (const char16_t* spelling : word.spellings)
            if (spelling) {
                EXPECT_FALSE(seen.contains(TextOf(spelling))) << TextOf(spelling).toStdString();
                seen.insert(TextOf(spelling));
            }
}

// The words after a point, a picture's and the turtle's, are coloured there.
TEST(LanguageWords, EveryWordAfterAPointIsColouredAfterIt) {
    QStringList afterPoint;
    for (const PictureWord& p : PictureWords)
        if (p.word.Text().startsWith(u'.')) afterPoint << p.word.Text().mid(1).toString();
    for (const LineStart& start : LineStarts) {
        const QStringView text = start.word.Text();
        if (!text.startsWith(u'.')) continue;
        qsizetype end = 1;
        while (end < text.size() && text[end].isLetter()) ++end;
        afterPoint << text.mid(1, end - 1).toString();
    }
    ASSERT_GT(afterPoint.size(), 10);
    for (const QString& word : afterPoint) {
        bool coloured = false;
        for (const Word& row : LanguageWords)
            for (const char16_t* spelling : row.spellings)
                if (spelling && word == QStringView(spelling))
                    coloured = row.colour == Colouring::AfterPoint || row.colour == Colouring::Both;
        EXPECT_TRUE(coloured) << word.toStdString();
    }
}

// Reserved words are refused as names of variables and pictures; every other
// word that could be a name is one.
TEST(LanguageWords, TheLoadPassRefusesExactlyTheReservedWordsAsNames) {
    const QString forbidden = QStringLiteral("\" ,';:=+/-^*<>{}().");
    for (const Word& word : LanguageWords)
        for (const char16_t* spelling : word.spellings) {
            if (!spelling) continue;
            const QString name = TextOf(spelling);
            if (!word.reserved && std::any_of(name.begin(), name.end(),
                                              [&](QChar c) { return forbidden.contains(c); }))
                continue;
            const struct {
                const char* declaration;
                const char* refusal;
            } kinds[] = {{"переменная ", "Недопустимое имя переменной."},
                         {"картинка ", "Недопустимое имя картинки."}};
            for (const auto& kind : kinds) {
                ProgramRun p(U(kind.declaration) + name);
                p.Load();
                EXPECT_EQ(p.m.program.loadFailed, word.reserved) << name.toStdString();
                EXPECT_EQ(p.Message().contains(U(kind.refusal)), word.reserved)
                    << name.toStdString();
            }
        }
}

// The program fuzzer's dictionary (tests/fuzz/program.dict) holds every word
// the language reads, each alone or within an entry.
TEST(LanguageWords, TheFuzzersDictionaryHoldsEveryWord) {
    QFile file(QStringLiteral(ZIGLET_ASSETS "/../tests/fuzz/program.dict"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.startsWith('"')) continue;
        QByteArray entry;
        for (qsizetype i = 1; i + 1 < line.size(); ++i) {
            if (line[i] == '\\' && i + 3 < line.size() && line[i + 1] == 'x') {
                entry += char(line.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
            } else {
                entry += line[i];
            }
        }
        entries << QString::fromUtf8(entry);
    }
    ASSERT_GT(entries.size(), 50);
    auto held = [&](const QString& word) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const QString& entry) { return entry.contains(word); });
    };
    for (const Word& word : LanguageWords) {
        if (word.use == WordUse::Phrase) continue;
        QStringList words;
        for (const char16_t* spelling : word.spellings)
            if (spelling) words << TextOf(spelling);
        // Phrases that begin lines, whose words alone are no command.
        for (const char16_t* start : word.starts)
            if (start && QStringView(start).contains(u' ') && QChar(start[0]).isLetter() &&
                !QStringView(start).endsWith(u'='))
                words << TextOf(start);
        for (const QString& text : words) EXPECT_TRUE(held(text)) << text.toStdString();
    }
}

// The programs that tools/compare_reference.sh compares two builds on use
// every command: the generator's lines, loaded, hold every kind of the rows.
void CollectKinds(const Statement& s, QSet<K>& kinds) {
    kinds.insert(s.kind);
    if (!s.condition) return;
    if (s.condition->thenPart) CollectKinds(*s.condition->thenPart, kinds);
    if (s.condition->elsePart) CollectKinds(*s.condition->elsePart, kinds);
}

TEST(LanguageWords, TheProgramGeneratorUsesEveryCommand) {
    QSet<K> made;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        std::string program, options;
        program_generator::Generator(seed).Make(program, options);
        ProgramRun p(QString::fromStdString(program));
        p.Load();
        if (p.m.program.loadFailed) continue;
        for (const Statement& s : p.m.program.statements->lines) CollectKinds(s, made);
    }
    for (const Word& word : LanguageWords) {
        if (word.use != WordUse::Command) continue;
        EXPECT_TRUE(made.contains(word.kind)) << TextOf(word.spellings[0]).toStdString();
    }
    EXPECT_TRUE(made.contains(K::Assign));
    EXPECT_TRUE(made.contains(K::Picture));
}

}  // namespace
