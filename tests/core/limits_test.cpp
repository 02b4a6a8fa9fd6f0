// Programs far beyond what a person writes, run whole (load pass, frames, run):
// each one runs or stops with a message, never crashes, and takes seconds.
// Program files hold at most 65000 bytes; the editor holds more, as here.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>

#include "core/stop.h"
#include "interp/nesting.h"
#include "support/crafted_images.h"
#include "support/program_run.h"

using namespace ziglet;

namespace {

// A whole run of the lines in a program folder of its own, which holds
// Картинки/кот.bmp (24 by 24) and whatever a test adds before Run().
struct WholeRun : ProgramRun {
    explicit WholeRun(const QStringList& lines) : ProgramRun(lines) {
        QDir(folder.path()).mkpath(U("Картинки"));
        QImage cat(24, 24, QImage::Format_RGB32);
        cat.fill(Qt::red);
        cat.save(PicturePath("кот.bmp"), "BMP");
    }
    QString PicturePath(const char* name) const {
        return folder.path() + U("/Картинки/") + U(name);
    }
    QStringList Messages() const { return host.messages; }
};

constexpr int FarBeyond = 100000;

QStringList Nested(const char* open, const char* close) {
    QStringList lines;
    for (int i = 0; i < FarBeyond; ++i) lines << U(open);
    lines << U("направо 1");
    for (int i = 0; i < FarBeyond; ++i) lines << U(close);
    return lines;
}

// Each runs to the limit and names the line where one level was too many.
void ExpectTooDeep(const QStringList& lines, int line) {
    WholeRun run(lines);
    run.Run();
    EXPECT_EQ(run.Messages(), QStringList{LineError(line, "Слишком глубокая вложенность блоков.")});
    EXPECT_EQ(run.m.stage.turtle.heading, 0);
}

TEST(Limits, LoopsNestedFarBeyondTheLimit) {
    ExpectTooDeep(Nested("повторить 1 {", "}"), MaxBlockDepth);
}

TEST(Limits, BlockConditionsNestedFarBeyondTheLimit) {
    ExpectTooDeep(Nested("если 1=1 то", "конец условия"), MaxBlockDepth);
}

TEST(Limits, OneLineConditionsNestedFarBeyondTheLimit) {
    ExpectTooDeep({U("если 1=1 то ").repeated(FarBeyond) + U("направо 1")}, 1);
}

TEST(Limits, ParenthesesFarBeyondTheLimitAreAnEvaluatorFault) {
    WholeRun run({U("переменная x"),
                  U("x = ") + U("(").repeated(FarBeyond) + u'1' + U(")").repeated(FarBeyond),
                  U("x = 2")});
    run.Run();
    ASSERT_EQ(run.Messages().size(), 1);
    const QString message = run.Messages()[0];
    EXPECT_TRUE(message.startsWith(U("Ошибка в 2 строке"))) << message.toStdString();
    EXPECT_EQ(run.Variable(U("x")), U(" 0"));  // a fault's value
}

// Names v1 … v10000: the longer ones hold the shorter as their beginnings.
TEST(Limits, TenThousandVariablesInOneLongLine) {
    constexpr int count = 10000;
    QStringList lines, terms;
    for (int i = 1; i <= count; ++i) lines << U("переменная v") + QString::number(i);
    for (int i = 2; i <= count; ++i) terms << U("v") + QString::number(i);
    lines << U("v10000 = 5") << U("v1 = ") + terms.join(u'+') + U("+1");
    lines << U("повторить 100 {") << U("v9999 = v9999 + v1") << U("}");
    WholeRun run(lines);
    run.Run();
    EXPECT_EQ(run.Messages(), QStringList());
    EXPECT_EQ(run.m.run.VariableCount(), count);
    EXPECT_EQ(run.Variable(U("v1")), U(" 6"));
    EXPECT_EQ(run.Variable(U("v9999")), U(" 600"));
}

TEST(Limits, TenThousandLabelsAndAJumpToTheLast) {
    QStringList lines{U("перейти к m10000")};
    for (int i = 1; i <= 10000; ++i) lines << U("m") + QString::number(i) + U(":") << U("налево 1");
    WholeRun run(lines);
    run.Run();
    EXPECT_EQ(run.Messages(), QStringList());
    EXPECT_EQ(run.m.program.labels.size(), 10000);
    EXPECT_EQ(run.m.stage.turtle.heading, 359);
}

TEST(Limits, AThousandPicturesMovedAndDrawn) {
    constexpr int count = 1000;
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << U("картинка p") + QString::number(i);
    for (int i = 1; i <= count; ++i) {
        const QString p = U("p") + QString::number(i);
        lines << p + U(" = кот.bmp") << p + U(".место ") + QString::number(i % 700) + U(", 10")
              << p + U(".вперед 100");
    }
    WholeRun run(lines);
    run.Run();
    EXPECT_EQ(run.Messages(), QStringList());
    EXPECT_EQ(run.m.stage.PictureCount(), count);
    EXPECT_EQ(run.m.stage.pictures[count].width, U("24"));
    // p699 went up past the top edge and came back at the bottom, drawn there.
    const PictureRow& p699 = *std::find_if(run.m.stage.pictures.begin(), run.m.stage.pictures.end(),
                                           [](const PictureRow& p) { return p.name == U("p699"); });
    EXPECT_EQ(p699.x, U("699"));
    EXPECT_EQ(p699.y, U("576"));
    EXPECT_EQ(qRed(run.m.stage.game.pixel(722, 590)), 255);
}

// A picture file 10000 by 10000 pixels whose whole image is one run-length
// code: a kilobyte on disk, 400 megabytes decoded. It is refused unread.
TEST(Limits, AHugePictureIsNotFound) {
    const QByteArray bmp = crafted::HugeBmp(10000, 10000);
    const struct {
        const char* folder;
        const char* line;
        const char* message;
    } cases[] = {
        {"Картинки", "p = огромная.bmp", "Файл картинки не найден."},
        {"Фоны", "фон = огромная.bmp", "Файл фона не найден."},
    };
    for (const auto& c : cases) {
        WholeRun run({U("картинка p"), U(c.line)});
        QDir(run.folder.path()).mkpath(U(c.folder));
        QFile file(run.folder.path() + u'/' + U(c.folder) + U("/огромная.bmp"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bmp);
        file.close();
        ASSERT_EQ(QImageReader(file.fileName()).size(), QSize(10000, 10000));
        run.Run();
        EXPECT_EQ(run.Messages(), QStringList{LineError(2, c.message)});
    }
}

}  // namespace
