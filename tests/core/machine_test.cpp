// A machine starts with its pictures ready: the background and the turtle
// come from raw pixels made at build time and must be the artwork exactly.
#include "core/machine.h"

#include <gtest/gtest.h>

#include "support/fake_host.h"

using namespace ziglet;

TEST(Machine, StartsWithTheArtworkPixelForPixel) {
    FakeHost host;
    Machine m(host);
    const QImage artwork = QImage(QStringLiteral(ZIGLET_ASSETS "/background.png"))
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(artwork.isNull());
    ASSERT_EQ(m.stage.background.size(), QSize(ScreenWidth, ScreenHeight));
    EXPECT_TRUE(m.stage.background == artwork);
    const QImage sheet =
        QImage(QStringLiteral(ZIGLET_ASSETS "/turtle.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(m.stage.turtleSheet == sheet);
}
