// The verdict on a child's run beside the solution's: what each check
// compares, the slack it allows, the stars and the reason given.
#include "tasks/verdict.h"

#include <gtest/gtest.h>

#include "support/utf8.h"

namespace ziglet {
namespace {

// Each place is a name, x, y and angle; here it is the turtle's alone.
RunOutcome At(double x, double y, double angle) {
    RunOutcome outcome;
    outcome.places.push_back({U("черепаха"), x, y, angle});
    return outcome;
}

// A task with just the given check and a solution text, enough for JudgeTask.
Task Checking(TaskCheck check, const char* solution = "вперед 10") {
    Task task;
    task.checks = {check};
    task.solution = U(solution);
    return task;
}

struct PlaceCase {
    const char* name;
    double x, y, angle;  // the program's; the solution's is 100, 100, 0
    bool passed;
};

class PlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceTest, WithinAPixelAndADegree) {
    const PlaceCase& c = GetParam();
    // The arguments are the task, the program's outcome, the program's text (used for stars) and
    // the solution's outcome.
    const TaskVerdict v = JudgeTask(Checking(TaskCheck::Position), At(c.x, c.y, c.angle),
                                    U("вперед 10"), At(100, 100, 0));
    EXPECT_EQ(v.passed, c.passed);
    EXPECT_EQ(v.reason, c.passed ? U("Получилось!") : U("Черепаха остановилась не там."));
}

// A pixel of slack per axis is inclusive, since 101 and 99 pass while 101.5 fails; angles are
// compared around the circle, so 359.2 lies 0.8 from 0 and 360 equals 0, while 2 fails.
const PlaceCase PlaceCases[] = {
    {"Same", 100, 100, 0, true},
    {"OnePixelEach", 101, 99, 0, true},
    {"MoreThanAPixel", 101.5, 100, 0, false},
    {"DegreeAcrossZero", 100, 100, 359.2, true},
    {"TwoDegrees", 100, 100, 2, false},
    {"FullTurn", 100, 100, 360, true},
};

INSTANTIATE_TEST_SUITE_P(Places, PlaceTest, testing::ValuesIn(PlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VerdictTest, PicturesAreFoundByName) {
    RunOutcome solution = At(0, 0, 0), program = At(0, 0, 0);
    solution.places.push_back({U("кот"), 400, 300, 90});
    const Task task = Checking(TaskCheck::Position);
    // Each of the solution's places is looked up by name in the program; the program's extra "пёс"
    // is ignored, and a name it lacks gets its own reason.
    EXPECT_EQ(JudgeTask(task, program, U("вперед 1"), solution).reason,
              U("В программе нет картинки «кот»."));
    program.places.push_back({U("пёс"), 400, 300, 90});
    program.places.push_back({U("кот"), 380, 300, 90});
    EXPECT_EQ(JudgeTask(task, program, U("вперед 1"), solution).reason,
              U("Картинка «кот» остановилась не там."));
    program.places.back().x = 400;
    EXPECT_TRUE(JudgeTask(task, program, U("вперед 1"), solution).passed);
}

TEST(VerdictTest, TextsMustBeTheSameLines) {
    RunOutcome solution, program;
    solution.printed = QStringList{U("3 * 1 = 3"), U("3 * 2 = 6")};
    program.printed = QStringList{U("3 * 1 = 3")};
    const Task task = Checking(TaskCheck::Text);
    // The printed lines must be equal as lists; a matching prefix is not enough.
    EXPECT_EQ(JudgeTask(task, program, QString(), solution).reason,
              U("Напечатано не то, что нужно."));
    program.printed << U("3 * 2 = 6");
    EXPECT_TRUE(JudgeTask(task, program, QString(), solution).passed);
}

TEST(VerdictTest, AFailedRunFailsWithItsReasonWhateverItDrew) {
    RunOutcome program = At(100, 100, 0);
    program.failed = true;
    program.why = U("Программа не закончилась вовремя.");
    // A failed run loses even with every place right: no stars, and its own reason instead of a
    // check's.
    const TaskVerdict v =
        JudgeTask(Checking(TaskCheck::Position), program, QString(), At(100, 100, 0));
    EXPECT_FALSE(v.passed);
    EXPECT_EQ(v.stars, 0);
    EXPECT_EQ(v.reason, program.why);
}

TEST(VerdictTest, TheDrawingIsComparedAndItsShareDecides) {
    // 100 dots far apart, so that no slack joins one to another.
    QImage background(500, 10, QImage::Format_RGB32);
    background.fill(Qt::black);
    RunOutcome solution, program;
    solution.background = program.background = background;
    auto dots = [&](int count) {
        QImage image = background.copy();
        for (int i = 0; i < count; ++i) image.setPixel(i * 5, 0, 0xFFFFFFFF);
        return image;
    };
    solution.backBuffer = dots(100);
    const Task task = Checking(TaskCheck::Drawing);
    program.backBuffer = dots(97);
    TaskVerdict v = JudgeTask(task, program, QString(), solution);
    ASSERT_TRUE(v.drawing);
    // The decision rests on the share of the solution's pixels matched: 97 of 100 passes and 96
    // fails.
    EXPECT_DOUBLE_EQ(v.drawing->ExpectedPercent(), 97);
    EXPECT_TRUE(v.passed);
    program.backBuffer = dots(96);
    v = JudgeTask(task, program, QString(), solution);
    EXPECT_FALSE(v.passed);
    EXPECT_EQ(v.reason, U("Рисунок пока не такой, как нужно."));
}

TEST(VerdictTest, ASecondStarForAProgramNoLongerThanTheSolution) {
    const Task task =
        Checking(TaskCheck::Position, "повторить 4 {\r\nвперед 10\r\nнаправо 90\r\n}");
    // Stars come from counting code lines against the solution's 4: the first program has 2 (the
    // blank line and the comment line are not counted), the second 4, so both get 2, while the
    // unrolled one has 5 and gets 1.
    auto stars = [&](const char* program) {
        return JudgeTask(task, At(0, 0, 0), U(program), At(0, 0, 0)).stars;
    };
    EXPECT_EQ(stars("повторить 4 { вперед 10\r\n\r\n' поворот\r\nнаправо 90 }"), 2);
    EXPECT_EQ(stars("повторить 4 {\r\nвперед 10\r\nнаправо 90\r\n}"), 2);
    EXPECT_EQ(stars("вперед 10\r\nнаправо 90\r\nвперед 10\r\nнаправо 90\r\nвперед 10"), 1);
}

struct LinesCase {
    const char* text;
    int count;
};

TEST(VerdictTest, CodeLinesLeaveOutBlanksAndComments) {
    const LinesCase cases[] = {
        {"", 0},
        {"вперед 1", 1},
        {"вперед 1\r\n\r\n   \r\n' только комментарий\r\nнаправо 2", 2},
        {"вперед 1 ' и комментарий\nнаправо 2\rназад 3", 3},
    };
    // CR, LF and CRLF each end a line; blank and whitespace-only lines and lines that hold only a
    // ' comment are skipped, while a line with code before its comment counts.
    for (const LinesCase& c : cases) EXPECT_EQ(CodeLineCount(U(c.text)), c.count) << c.text;
}

TEST(VerdictTest, AllowedRowsTakeEverySpellingOfAWord) {
    // A capital letter and ё spelled as е still land on the same single row.
    const std::vector<int> rows = AllowedWordRows({U("Вперёд")});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows, AllowedWordRows({U("вперед")}));
}

}  // namespace
}  // namespace ziglet
