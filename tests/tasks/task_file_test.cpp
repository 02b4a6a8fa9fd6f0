// Task files: the fields and sections a teacher writes, read back from the
// text the writer makes, in either code page, and what is refused.
#include "tasks/task_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/codepage.h"
#include "support/test_files.h"
#include "support/utf8.h"

namespace ziglet {
namespace {

// Field lines are "name: value" and come before the sections; a section starts with a line holding
// only its heading, here in any letter case; a key is code@downBefore-upAfter.
const char* const Square =
    "Название: Квадрат\n"
    "Проверка: рисунок, место\n"
    "Слова: вперед, направо повторить\n"
    "Клавиши: 39@1-10, 38@11-20\n"
    "Кадры: 40\n"
    "\n"
    "Задание:\n"
    "Нарисуй квадрат.\n"
    "Сторона - 100 шагов.\n"
    "\n"
    "заготовка:\n"
    "вперед 100\n"
    "Решение:\n"
    "повторить 4 {\n"
    "   вперед 100 ' сторона\n"
    "   направо 90\n"
    "}\n";

TEST(TaskFileTest, ReadsFieldsAndSections) {
    Task task;
    // An empty string from ParseTask means success; otherwise it holds the reason.
    ASSERT_EQ(ParseTask(U(Square), task), QString());
    EXPECT_EQ(task.title, U("Квадрат"));
    EXPECT_EQ(task.checks, (std::vector{TaskCheck::Drawing, TaskCheck::Position}));
    // The words may be separated by commas or by spaces: "направо повторить" yields two entries.
    EXPECT_EQ(task.words, (QStringList{U("вперед"), U("направо"), U("повторить")}));
    ASSERT_EQ(task.keys.size(), 2u);
    EXPECT_EQ(task.keys[1].code, 38);
    EXPECT_EQ(task.keys[1].downBefore, 11);
    EXPECT_EQ(task.keys[1].upAfter, 20);
    EXPECT_EQ(task.frames, 40);
    // Section lines are joined with CRLF, and the blank line before the next heading is dropped.
    EXPECT_EQ(task.statement, U("Нарисуй квадрат.\r\nСторона - 100 шагов."));
    EXPECT_EQ(task.starter, U("вперед 100"));
    // A ' comment inside the solution is kept as written.
    EXPECT_EQ(task.solution, U("повторить 4 {\r\n   вперед 100 ' сторона\r\n   направо 90\r\n}"));
}

TEST(TaskFileTest, DefaultsToTheDrawingAndEveryWord) {
    Task task;
    // Only the solution is required; Drawing is the check by default, and no words and no keys are
    // set.
    ASSERT_EQ(ParseTask(U("Решение:\nвперед 10"), task), QString());
    EXPECT_EQ(task.checks, std::vector{TaskCheck::Drawing});
    EXPECT_TRUE(task.words.isEmpty());
    EXPECT_TRUE(task.keys.empty());
}

TEST(TaskFileTest, WrittenTextReadsBackTheSame) {
    Task task;
    ASSERT_EQ(ParseTask(U(Square), task), QString());
    Task again;
    // TaskText of a parsed task parses back to a task with the same text, so writing and reading
    // again changes nothing further.
    ASSERT_EQ(ParseTask(TaskText(task), again), QString());
    EXPECT_EQ(TaskText(again), TaskText(task));
    EXPECT_EQ(again.solution, task.solution);
    EXPECT_EQ(again.starter, task.starter);
    EXPECT_EQ(again.keys.size(), task.keys.size());
    EXPECT_EQ(again.frames, task.frames);
}

TEST(TaskFileTest, Cp1251AndUtf8FilesReadTheSame) {
    QTemporaryDir folder;
    Task task;
    ASSERT_EQ(ParseTask(U(Square), task), QString());
    const QString cp1251 = folder.filePath(QStringLiteral("a.txt"));
    const QString utf8 = folder.filePath(QStringLiteral("b.txt"));
    WriteFile(cp1251, TaskFileBytes(task));
    WriteFile(utf8, TaskText(task).toUtf8());
    // A file's bytes are the CP1251 encoding of TaskText plus a final CRLF, and ReadTaskFile reads
    // that as well as plain UTF-8.
    ASSERT_EQ(TaskFileBytes(task), EncodeCp1251(TaskText(task) + QStringLiteral("\r\n")));
    Task fromCp1251, fromUtf8;
    ASSERT_EQ(ReadTaskFile(cp1251, fromCp1251), QString());
    ASSERT_EQ(ReadTaskFile(utf8, fromUtf8), QString());
    EXPECT_EQ(TaskText(fromCp1251), TaskText(task));
    EXPECT_EQ(TaskText(fromUtf8), TaskText(task));
    Task none;
    // A file that was never written gives a nonempty reason, not an empty task.
    EXPECT_FALSE(ReadTaskFile(folder.filePath(QStringLiteral("c.txt")), none).isEmpty());
}

struct RefusedCase {
    const char* name;
    const char* text;
    // The reason must only contain this text, so wording around it may change.
    const char* why;  // a part of the reason
};

class RefusedTaskTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTaskTest, SaysWhy) {
    Task task;
    const QString why = ParseTask(U(GetParam().text), task);
    EXPECT_TRUE(why.contains(U(GetParam().why))) << why.toStdString();
}

// Line numbers in reasons start at 1; bad words, checks and keys are quoted as written; a key
// fails when its first frame is after its last, or when its code is 300.
const RefusedCase RefusedCases[] = {
    {"NoSolution", "Название: А\nЗадание:\nнарисуй", "Решение"},
    {"EmptySolution", "Решение:\n\n", "Решение"},
    {"UnknownField", "Цвет: синий\nРешение:\nвперед 1", "строка 1: непонятное поле «Цвет»"},
    {"NoColon", "Название: А\nпросто текст\nРешение:\nвперед 1", "строка 2"},
    {"NotAWord", "Слова: вперед, прыгать\nРешение:\nвперед 1", "«прыгать»"},
    {"UnknownCheck", "Проверка: звук\nРешение:\nвперед 1", "«звук»"},
    {"KeyBackwards", "Клавиши: 39@5-2\nРешение:\nвперед 1", "39@5-2"},
    {"KeyCodeTooLarge", "Клавиши: 300@1-2\nРешение:\nвперед 1", "300@1-2"},
    {"FramesNotANumber", "Кадры: много\nРешение:\nвперед 1", "кадры"},
};

INSTANTIATE_TEST_SUITE_P(Refused, RefusedTaskTest, testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ziglet
