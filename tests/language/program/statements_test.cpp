// The statement table: the command each line is classified as, odd lines
// included, and the block ends found in one walk against a scan from each line.
#include "program/statements.h"

#include <gtest/gtest.h>

#include <random>

#include "core/stop.h"
#include "interp/block_scan.h"
#include "program/load.h"
#include "support/fake_host.h"
#include "support/program_run.h"

using namespace ziglet;

namespace {

// Local helper decoding the UTF-8 literals of the cases.
QString U(const char* s) {
    return QString::fromUtf8(s);
}

// The program's table after its load pass, without a run.
const StatementTable& Loaded(ProgramRun& p) {
    // Only the load pass runs, with no run after it; the first message is printed if the load
    // fails, since every table below assumes it succeeded.
    LoadProgram(p.m);
    EXPECT_FALSE(p.m.program.loadFailed) << p.host.messages.value(0).toStdString();
    // The table belongs to p.m.program, so the reference is valid only while p lives.
    return *p.m.program.statements;
}

TEST(StatementTable, ClassifiesEachLineAsTheDispatchReadsIt) {
    using K = StatementKind;
    const struct {
        const char* line;
        K kind;
        const char* argument;
    } cases[] = {
        {"начало:", K::Nothing, ""},
        {"' a comment", K::Nothing, ""},
        {"{", K::Nothing, ""},
        {"}", K::Nothing, ""},
        {"{вперед 5}", K::Forward, " 5"},
        {"вперёд 5 ' вперед", K::Forward, " 5"},
        {":", K::NotUnderstood, ""},
        {"а:б:", K::NotUnderstood, ""},  // a label's only ":" ends it
        // A variable's name before "=" wins over the keyword it begins with.
        {"пер = 2", K::Assign, " 2"},
        {"перо 2", K::PenWidth, " 2"},
        {"пер=перо", K::Assign, "перо"},
        {"кот = кот.bmp", K::Picture, ""},
        {"кот.угол = 30", K::Picture, " 30"},
        {"кот.угол 30", K::Picture, " 30"},
        {"кот.x = 1", K::Picture, " 1"},
        {"картинка.кот.вперед 3", K::Picture, " 3"},
        {"кот.видимость = 0", K::Picture, " 0"},
        {"кот.прыг", K::NotUnderstood, ""},
        {"черепаха.x = 7", K::SetX, " 7"},
        {"черепаха.вперед 7", K::Forward, " 7"},
        {"черепаха.угол = 9", K::Heading, " 9"},
        {".угол 9", K::Heading, " 9"},
        {"домой", K::Home, ""},
        {"домой 1", K::NotUnderstood, ""},
        {"пиши \"а\"", K::Write, " \"а\""},
        {"если пер = 1 то вперед 1 иначе назад 1", K::Condition, ""},
        {"если пер то вперед 1", K::NotUnderstood, ""},
        {"если пер = 1 вперед 1", K::NotUnderstood, ""},
        {"иначе", K::NotUnderstood, ""},
        {"конец условия", K::NotUnderstood, ""},
        {"повторить 3 {", K::Loop, ""},
        {"перейти к начало", K::Jump, ""},
    };
    QStringList lines{U("переменная пер"), U("картинка кот")};
    for (const auto& c : cases) lines << U(c.line);
    ProgramRun p(lines);
    const StatementTable& table = Loaded(p);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Statement& s = table.lines[i + 3];
        EXPECT_EQ(s.kind, cases[i].kind) << cases[i].line;
        // Only kinds that carry an argument are checked, and only where the case names one.
        if (s.kind != K::Nothing && s.kind != K::NotUnderstood && *cases[i].argument) {
            EXPECT_EQ(s.ArgumentText(), U(cases[i].argument)) << cases[i].line;
        }
    }
}

TEST(StatementTable, KeepsTheConditionsPartsAndTheirCommands) {
    // The line is split at its first "иначе": the inner condition gets none, and the outer else
    // holds the rest, "пауза 1 иначе домой", which is classified as a pause.
    ProgramRun p(QStringList{U("если 1 < 2 то если 2 = 2 то вперед 4 иначе пауза 1 иначе домой")});
    const Statement& s = Loaded(p).lines[1];
    ASSERT_EQ(s.kind, StatementKind::Condition);
    EXPECT_EQ(s.condition->comparison.op, U("<"));
    EXPECT_EQ(s.condition->thenText, U("если 2 = 2 то вперед 4"));
    EXPECT_EQ(s.condition->elseText, U("пауза 1 иначе домой"));
    EXPECT_EQ(s.condition->thenPart->kind, StatementKind::Condition);
    EXPECT_EQ(s.condition->thenPart->condition->thenPart->kind, StatementKind::Forward);
    EXPECT_EQ(s.condition->elsePart->kind, StatementKind::Pause);
    // A condition with commands after "то" is complete on its line and opens no block.
    EXPECT_FALSE(s.condition->opensBlock);
}

TEST(StatementTable, PlainNumbersAreReadOnceUnlessAVariableCouldChangeThem) {
    // 12.5 is stored at load; "1 + 2" is an expression, so it is left to the run.
    ProgramRun plain(QStringList{U("вперед 12.5"), U("вперед 1 + 2")});
    EXPECT_EQ(Loaded(plain).lines[1].number, 12.5);
    EXPECT_EQ(plain.m.program.statements->lines[2].number, std::nullopt);
    // With a variable named "0", the digits of a number could be read as that variable, so no
    // line's number is stored.
    ProgramRun named(QStringList{U("переменная 0"), U("вперед 12.5")});
    EXPECT_EQ(Loaded(named).lines[2].number, std::nullopt);
}

// The scans of the running program, as they read the lines from a header on.
int ScanLoopClosing(const Machine& m, int brace) {
    // The header's opening is taken as given, and depth counts from 1. It is called from every
    // line, not only from loop headers, and must still agree with the table. From "повторить 2 {",
    // "{", "}", "}" it goes 2, 1, 0 and returns 4; 0 means no closing brace was found.
    int depth = 1;
    for (int k = brace + 1; k <= m.program.LineCount(); ++k) {
        const Braces b = BracesOf(m.program.lines[k]);
        depth += int(b.opening) - int(b.closing);
        if (depth == 0) return k;
    }
    return 0;
}

// A nested condition counts only in its block form, with nothing but blanks after " то". "иначе"
// is taken only at depth 1 and without "если", and a later one replaces an earlier one. Both
// results stay 0 when no "конец условия" closes the block.
void ScanCondition(const Machine& m, int header, int& end, int& elseLine) {
    int depth = 1;
    end = elseLine = 0;
    for (int k = header + 1; k <= m.program.LineCount(); ++k) {
        const QStringView t = CodeOf(m.program.lines[k]);
        const qsizetype then = t.indexOf(u" то");
        if (t.startsWith(u"если") && then >= 0 && OnlyBlanks(t.mid(then + 3)))
            ++depth;
        else if (depth == 1 && t.startsWith(u"иначе") && !t.contains(u"если"))
            elseLine = k;
        else if (t.startsWith(u"конец условия"))
            --depth;
        if (depth == 0) {
            end = k;
            return;
        }
    }
}

TEST(StatementTable, BlockEndsAgreeWithAScanFromEachLine) {
    const QStringList kinds = {U("повторить 2 {"),
                               U("}"),
                               U("{"),
                               U("{ }"),
                               U("если 1=1 то"),
                               U("если 1=1 то ' c"),
                               U("иначе"),
                               U("иначе если"),
                               U("конец условия"),
                               U("вперед 1 ' }"),
                               U(""),
                               U("если 1=1 то вперед 1")};
    // The seed is fixed, so a failing program is the same on every run, and the joined lines in
    // the message reproduce it.
    std::mt19937 random(19);
    for (int program = 0; program < 300; ++program) {
        QStringList lines;
        const int count = 1 + int(random() % 40);
        for (int i = 0; i < count; ++i) lines << kinds[random() % kinds.size()];
        ProgramRun p(lines);
        const Machine& m = p.m;
        const BlockEnds& ends = Loaded(p).ends;
        for (int k = 1; k <= m.program.LineCount(); ++k) {
            EXPECT_EQ(ends.loopClosing[k], ScanLoopClosing(m, k)) << lines.join(u'|').toStdString();
            int end, elseLine;
            ScanCondition(m, k, end, elseLine);
            EXPECT_EQ(ends.conditionEnd[k], end) << lines.join(u'|').toStdString();
            // Where no end is found, the else line of the table is not defined, so it is not
            // compared.
            if (end != 0) {
                EXPECT_EQ(ends.conditionElse[k], elseLine) << lines.join(u'|').toStdString();
            }
        }
    }
}

TEST(StatementTable, AMissingEndIsReportedOnlyWhenTheRunReachesIt) {
    const QString loopEnd =
        U("Не найден конец цикла.\r\nОтсутствует закрывающая цикл скобка \"}\".");
    const struct {
        QStringList program;
        double heading;
        QString message;
    } cases[] = {
        {{U("направо 5"), U("повторить 2 {"), U("направо 1")}, 5, LineMessage(2, loopEnd)},
        {{U("направо 5"), U("если 1=2 то"), U("направо 1")},
         5,
         LineMessage(2, U("Не найден \"конец условия\"."))},
        // A header that is no block's ends on itself.
        {{U("если 1=1 то иначе направо 1"), U("направо 5")}, 5, QString()},
        {{U("направо 5"), U("если 1=2 то повторить 2 {"), U("если 1=1 то повторить 2 {")},
         5,
         LineMessage(3, loopEnd)},
    };
    for (const auto& c : cases) {
        ProgramRun run(c.program);
        run.Run();
        EXPECT_EQ(run.m.stage.turtle.heading, c.heading) << c.program.join(u'|').toStdString();
        EXPECT_EQ(run.host.messages.value(0), c.message) << c.program.join(u'|').toStdString();
    }
}

}  // namespace
