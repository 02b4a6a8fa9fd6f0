/*
 * Tests the watch panel's rows: WatchValues lists variables, then the turtle, then each picture,
 * as name and value texts; ColourText writes a colour as a palette number or rgb; ChangedValues
 * marks the rows that differ from an earlier list.
 */
#include "run/run_values.h"

#include <gtest/gtest.h>

#include "support/program_run.h"

namespace ziglet {
namespace {

// Each row becomes one "name=value" text, so a single comparison checks both the order and the
// wording.
QStringList Shown(const std::vector<WatchedValue>& rows) {
    QStringList shown;
    for (const WatchedValue& row : rows) shown << row.FullName() + u'=' + row.value;
    return shown;
}

TEST(WatchValues, NamesEveryVariableTheTurtleAndEveryPictureAsTheLanguageWritesThem) {
    ProgramRun run({"переменная x", "переменная y", "картинка кот", "x = 2.5", "y = -1",
                    "кот.место 10, 20", "направо 90", "поднять перо", "цвет 4", "перо 3"});
    run.Run();
    EXPECT_EQ(Shown(WatchValues(run.m)).join(u' ').toStdString(),
              QStringList({U("x=2.5"), U("y=-1"), U("черепаха.x=400"), U("черепаха.y=300"),
                           U("черепаха.угол=90"), U("черепаха.перо=поднято"), U("черепаха.цвет=4"),
                           U("черепаха.толщина=3"), U("кот.x=10"), U("кот.y=20"), U("кот.угол=0"),
                           U("кот.видимость=1"), U("кот.файл=")})
                  .join(u' ')
                  .toStdString());
}

TEST(WatchValues, ColoursAreThePaletteNumberOrRgb) {
    const struct {
        unsigned colour;
        const char* text;
    } cases[] = {{0x000000, "0"}, {0xFF0000, "9"}, {0xFFFFFF, "15"}, {0x030201, "rgb(1, 2, 3)"}};
    for (const auto& c : cases) EXPECT_EQ(ColourText(c.colour), U(c.text)) << c.text;
}

TEST(ChangedValues, MarksOnlyTheRowsThatDifferAndNothingAfterAnotherProgram) {
    ProgramRun run({"переменная a", "переменная b", "a = 1"});
    run.Run();
    const std::vector<WatchedValue> before = WatchValues(run.m);
    // Changing one stored value must change exactly one row, row 1.
    run.m.run.variables[2].value = QStringLiteral("7");
    const std::vector<bool> changed = ChangedValues(before, WatchValues(run.m));
    ASSERT_EQ(changed.size(), before.size());
    EXPECT_FALSE(changed[0]);
    EXPECT_TRUE(changed[1]);
    EXPECT_EQ(std::count(changed.begin(), changed.end(), true), 1);
    // An empty earlier list, as after another program, marks no row as changed.
    const std::vector<bool> fresh = ChangedValues({}, before);
    EXPECT_EQ(std::count(fresh.begin(), fresh.end(), true), 0);
}

}  // namespace
}  // namespace ziglet
