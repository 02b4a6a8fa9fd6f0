// What a task's check reads of a run: the same random numbers for the same
// seed, and the texts "пиши" printed, from this run only.
#include <gtest/gtest.h>

#include "support/program_run.h"

namespace ziglet {
namespace {

QString RandomsWith(std::optional<unsigned> seed) {
    ProgramRun run({"переменная а", "а = случайное + случайное * 1000"});
    run.m.rules.randomSeed = seed;
    run.Run();
    return run.Variable("а");
}

TEST(RunRulesTest, ASeedGivesTheSameRandomNumbersEveryRun) {
    EXPECT_EQ(RandomsWith(7), RandomsWith(7));
    EXPECT_NE(RandomsWith(7), RandomsWith(8));
}

TEST(RunRulesTest, PrintedTextsAreThisRunsOwn) {
    ProgramRun run({"переменная к", "повторять для к = 1 до 3 {", "пиши \"к=\" + к", "}",
                    "пиши 10, 10, \"там\""});
    run.m.stage.printed = QStringList{U("от прошлого запуска")};
    run.Run();
    EXPECT_EQ(run.m.stage.printed, (QStringList{U("к=1"), U("к=2"), U("к=3"), U("там")}));
}

}  // namespace
}  // namespace ziglet
