// The turtle through a whole run: what the last composed frame shows.
#include <gtest/gtest.h>

#include <vector>

#include "support/program_run.h"

using namespace ziglet;

namespace {

// One whole run of a program written with \n between its lines.
struct FinishedRun : ProgramRun {
    explicit FinishedRun(const char* program)
        : ProgramRun(U(program).replace(u'\n', QStringLiteral("\r\n"))) {
        Run();
    }
};

struct Expect {
    int x, y;
    QRgb colour;  // 0: the default background is seen there
};

constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Red = qRgb(255, 0, 0);

TEST(TurtleRun, TheScreenShowsTrailsWhereThePenWasDown) {
    const struct {
        const char* program;
        std::vector<Expect> pixels;
    } cases[] = {
        {"вперед 100\nподнять перо\nвперед 50\nопустить перо\nвперед 20",
         {{400, 300, Blue},
          {400, 250, Blue},
          {400, 200, Blue},
          {400, 199, 0},
          {400, 175, 0},
          {400, 151, 0},
          {400, 150, Blue},
          {400, 142, Blue},
          {399, 250, 0},
          {401, 250, 0}}},
        // Wrapped at the right edge, the turtle hidden so that it covers nothing.
        {"спрятать черепаху\nподнять хвост\nместо 780, 100\nопустить хвост\nнаправо 90\nвперед 50",
         {{779, 100, 0},
          {780, 100, Blue},
          {799, 100, Blue},
          {0, 100, Blue},
          {30, 100, Blue},
          {31, 100, 0},
          {400, 100, 0},
          {790, 99, 0},
          {790, 101, 0}}},
        {"спрятать черепаху\nподнять хвост\nместо 780, 100\nнаправо 90\nвперед 50",
         {{780, 100, 0}, {799, 100, 0}, {0, 100, 0}, {30, 100, 0}}},
        // Wrapped at the top.
        {"спрятать черепаху\nместо 200, 10\nместо 200, -20",
         {{200, 10, Blue}, {200, 0, Blue}, {200, 599, Blue}, {200, 580, Blue}, {200, 579, 0}}},
        {"цвет 12\nперо 5\nвперед 50\nцвет rgb(0, 0, 255)\nточка 100, 100",
         {{400, 275, Red},
          {402, 275, Red},
          {398, 275, Red},
          {403, 275, 0},
          {397, 275, 0},
          {100, 100, Blue},
          {102, 100, Blue},
          {103, 100, 0}}},
    };
    for (const auto& c : cases) {
        FinishedRun run(c.program);
        const Machine& m = run.m;
        SCOPED_TRACE(c.program);
        ASSERT_TRUE(run.host.messages.isEmpty()) << run.host.messages.join(u'|').toStdString();
        for (const Expect& e : c.pixels) {
            const QRgb expected = e.colour ? e.colour : m.stage.background.pixel(e.x, e.y);
            EXPECT_EQ(m.stage.game.pixel(e.x, e.y), expected) << e.x << "," << e.y;
        }
    }
}

TEST(TurtleRun, AnEmptyProgramShowsTheTurtleInTheMiddleFacingUp) {
    FinishedRun run("");
    const Machine& m = run.m;
    // The sprite is OR-ed over the background: frame 0 of the sheet at (388, 288).
    int changed = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const QRgb sprite = m.stage.turtleSheet.pixel(x, y);
            EXPECT_EQ(m.stage.game.pixel(388 + x, 288 + y),
                      m.stage.background.pixel(388 + x, 288 + y) | sprite);
            changed += (sprite & 0xFFFFFF) != 0;
        }
    EXPECT_GT(changed, 100);
    EXPECT_EQ(m.stage.game.pixel(387, 300), m.stage.background.pixel(387, 300));
}

}  // namespace
