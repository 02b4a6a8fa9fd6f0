#include "drawing/pictures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "core/stop.h"
#include "interp/commands.h"
#include "interp/frame.h"
#include "support/program_run.h"
#include "support/test_files.h"

using namespace ziglet;

namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Field = qRgb(64, 0, 128);         // the 200 by 100 background
const QRgb Around = qRgb(0x21, 0x29, 0x3F);  // the back buffer's own colour

// Ends the run when the main program is done, keeping what it left behind.
class RunHost : public OneRunHost {
public:
    std::vector<QImage> sprites;
    QImage backBuffer, game;

    void MainFinished() override {
        if (!machine->run.running) return;
        ComposeFrame(*machine);
        sprites = machine->stage.sprites;
        backBuffer = machine->stage.backBuffer.image();
        game = machine->stage.game;
        machine->run.running = false;
        StopRun(*machine);
    }
};

// A program folder with a few pictures, a background and a sound; the
// resource folders and some files are spelled with capitals.
class Pictures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* folder : {"Картинки/папка", "Фоны", "Звуки"})
            ASSERT_TRUE(QDir(dir.path()).mkpath(U(folder)));
        Save("Картинки/кот.bmp", 32, 32, Red);
        Save("Картинки/Мяч.BMP", 10, 12, Blue);
        Save("Фоны/поле.bmp", 200, 100, Field);
        Write("Картинки/битый.bmp", "not an image");
        ASSERT_TRUE(QFile::copy(U(ZIGLET_ASSETS "/content/Звуки/бип.wav"),
                                dir.filePath(U("Звуки/Бип.wav"))));
        Write("Звуки/шум.wav", "RIFF, and then words");
    }

    void Save(const char* name, int w, int h, QRgb colour) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(dir.filePath(U(name)), "BMP"));
    }

    void Write(const char* name, const QByteArray& bytes) {
        ASSERT_TRUE(WriteFile(dir.filePath(U(name)), bytes));
    }

    // Runs the program (lines separated by \n) to its end.
    void Run(const char* program) {
        host.text = U(program).replace(u'\n', QStringLiteral("\r\n"));
        host.messages.clear();
        run.Run();
    }

    const PictureRow& Picture(const char* name) {
        for (const PictureRow& row : m.stage.pictures)
            if (row.name == U(name)) return row;
        static const PictureRow none;
        ADD_FAILURE() << "no picture " << name;
        return none;
    }

    ProgramRunOn<RunHost> run{QString()};
    QTemporaryDir& dir = run.folder;
    RunHost& host = run.host;
    Machine& m = run.m;
};

}  // namespace

TEST_F(Pictures, ReportEveryMistakeWithItsLineAndStop) {
    const QString notFound = U("Файл картинки не найден.");
    const QString unknown = U("Неизвестный объект.");
    const QString visibility =
        U("Видимость задана неверно.\r\nЗначение может быть равным только 1 или 0.");
    const struct {
        const char* line;
        QString message;
    } cases[] = {
        {"кот = нет.bmp", notFound},
        {"кот = битый.bmp", notFound},  // there, but not an image
        {"кот = папка", notFound},
        {"кот =", notFound},
        {"кот = ../фоны/поле.bmp", notFound},
        {"кот = ..\\фоны\\поле.bmp", notFound},
        {"фон = нет.bmp", U("Файл фона не найден.")},
        {"фон =", U("Файл фона не найден.")},
        {"фон = ../картинки/кот.bmp", U("Файл фона не найден.")},
        {"кот.видимость = 2", visibility},
        {"кот.видимость 0.5", visibility},
        {"кот.видимость = -1", visibility},
        {"спрятать пёс", unknown},
        {"показать пёс", unknown},
        {"очистить пёс", unknown},
        {"спрятать ко", unknown},  // names are compared whole
        {"очистить черепаху", U("Черепаху нельзя очистить.")},
        {"кот.место 100", U("Место 100 задано неверно.")},
        {"кот.место (10)", U("Место (10) задано неверно.")},
    };
    for (const auto& c : cases) {
        Run(qPrintable(U("картинка кот\n") + U(c.line) + U("\nкот.x = 7")));
        EXPECT_EQ(host.messages, QStringList{LineMessage(2, c.message)}) << c.line;
        EXPECT_EQ(Picture("кот").x, U("0")) << c.line;  // the run stopped at the mistake
        EXPECT_EQ(Picture("кот").file, QString()) << c.line;
    }
}

TEST_F(Pictures, AssigningAFileMeasuresItAndLoadsItsImage) {
    Run("картинка кот\nкартинка мяч\nкот = кот.bmp\nмяч = мяч.bmp");
    EXPECT_EQ(host.messages, QStringList());
    const PictureRow& cat = Picture("кот");
    EXPECT_EQ(cat.file, dir.path() + U("/Картинки/кот.bmp"));
    EXPECT_EQ(cat.width, U("32"));
    EXPECT_EQ(cat.height, U("32"));
    // Found regardless of case, kept as the program wrote it.
    const PictureRow& ball = Picture("мяч");
    EXPECT_EQ(ball.file, dir.path() + U("/Картинки/мяч.bmp"));
    EXPECT_EQ(ball.width, U("10"));
    EXPECT_EQ(ball.height, U("12"));

    ASSERT_EQ(host.sprites.size(), 3u);
    for (int i = 1; i <= 2; ++i) {
        const QImage& sprite = host.sprites[i];
        const PictureRow& row = m.stage.pictures[i];
        EXPECT_EQ(sprite.format(), QImage::Format_RGB32);
        EXPECT_EQ(sprite.size(), QSize(row.width.toInt(), row.height.toInt()));
        EXPECT_EQ(sprite.pixel(0, 0), row.name == U("кот") ? Red : Blue);
    }
}

TEST_F(Pictures, AFailedAssignmentKeepsThePreviousFile) {
    Run("картинка кот\nкот = кот.bmp\nкот = битый.bmp");
    EXPECT_EQ(host.messages, QStringList{LineMessage(3, U("Файл картинки не найден."))});
    EXPECT_EQ(Picture("кот").file, dir.path() + U("/Картинки/кот.bmp"));
    EXPECT_EQ(Picture("кот").width, U("32"));
}

TEST_F(Pictures, PicturesOfOneFileShareOneDecodedImage) {
    QString program;
    for (int i = 1; i <= 20; ++i) program += U("картинка p%1\n").arg(i);
    for (int i = 1; i <= 20; ++i)
        program += U("p%1 = %2\n").arg(i).arg(i % 2 ? U("кот.bmp") : U("КОТ.BMP"));
    Run(qPrintable(program));
    EXPECT_EQ(host.messages, QStringList());
    ASSERT_EQ(host.sprites.size(), 21u);
    for (int i = 2; i <= 20; ++i)
        EXPECT_EQ(host.sprites[i].constBits(), host.sprites[1].constBits()) << i;
}

TEST_F(Pictures, PicturesBeyondTheRunsMemoryAreToldApartFromMissingOnes) {
    const QString noRoom = U("Картинки не помещаются в память: слишком много больших картинок.");
    const struct {
        const char* program;
        int line;
    } cases[] = {
        {"картинка кот\nкартинка мяч\nкот = кот.bmp\nмяч = мяч.bmp", 4},
        {"картинка кот\nкот = кот.bmp\nфон = поле.bmp", 3},
    };
    for (const auto& c : cases) {
        m.stage.images = ImageCache(32 * 32 * 4);  // room for the cat only
        Run(c.program);
        EXPECT_EQ(host.messages, QStringList{LineMessage(c.line, noRoom)}) << c.program;
        EXPECT_EQ(Picture("кот").width, U("32")) << c.program;
    }
}

TEST_F(Pictures, KeepOnScreenJumpsToTheOppositeEdge) {
    const struct {
        const char* size;  // width and height
        double nx, ny;
        const char *x, *y;
    } cases[] = {
        {"32", 100, 50, "100", "50"},
        {"32", 768, 568, "768", "568"},  // touching the right and bottom edges
        {"32", 768.5, 568.5, "0", "0"},
        {"32", -0.5, -10, "768", "568"},
        {"32", 770, -1, "0", "568"},
        {"0", 800, 600, "800", "600"},  // no image yet: the corner may reach the edge
        {"0", 700.25, -1e-9, "700.25", "600"},
        {"1000", 10, 10, "0", "0"},  // wider and taller than the screen
        {"1000", -5, -5, "0", "0"},
        {"1000", -300, -500, "-200", "-400"},
    };
    m.stage.pictures.resize(2);
    for (const auto& c : cases) {
        PictureRow& row = m.stage.pictures[1];
        row.width = row.height = U(c.size);
        KeepOnScreen(m, 1, c.nx, c.ny);
        EXPECT_EQ(row.x, U(c.x)) << c.size << ' ' << c.nx;
        EXPECT_EQ(row.y, U(c.y)) << c.size << ' ' << c.ny;
    }
}

TEST_F(Pictures, ABackgroundReplacesTheBackBufferAtItsNaturalSize) {
    // A trail, then the background over it, then a trail over the background.
    Run("картинка кот\nкот = кот.bmp\nвперед 100\nфон = поле.bmp\nвперед 50");
    EXPECT_EQ(host.messages, QStringList());
    const QImage& back = host.backBuffer;
    EXPECT_EQ(back.pixel(0, 0), Field);
    EXPECT_EQ(back.pixel(199, 99), Field);
    EXPECT_EQ(back.pixel(200, 0), Around);
    EXPECT_EQ(back.pixel(0, 100), Around);
    EXPECT_EQ(back.pixel(400, 250), Around);  // the first trail is gone
    EXPECT_NE(back.pixel(400, 180), Around);  // the second one stays
    // The picture is OR-ed over the background; the screen stays as it was beside it.
    EXPECT_EQ(host.game.pixel(0, 0), Red | Field);
    EXPECT_EQ(host.game.pixel(31, 31), Red | Field);
    EXPECT_EQ(host.game.pixel(32, 32), Field);

    // Clearing the background removes the trails and shows the background again.
    Run("вперед 100\nфон = поле.bmp\nвперед 50\nочистить фон");
    EXPECT_EQ(host.backBuffer.pixel(400, 180), Around);
    EXPECT_EQ(host.backBuffer.pixel(10, 10), Field);

    // The next run starts on the default background again.
    Run("очистить фон");
    EXPECT_EQ(host.backBuffer, m.stage.background);
}

TEST_F(Pictures, ClearingAPictureLoadsItsFileAgain) {
    m.stage.sprites.resize(2);
    m.stage.pictures.resize(2);
    m.stage.pictures[1].name = U("кот");
    m.run.running = true;
    AssignPictureFile(m, 1, U("кот.bmp"));
    m.stage.pictures[1].x = U("15");
    Save("Картинки/кот.bmp", 8, 8, Green);
    BlockRun block;
    int k = 1;
    LineContext c{m, MainPerformer, block, k};
    ClearObject(c, U("кот"));
    EXPECT_EQ(m.stage.sprites[1].pixel(0, 0), Green);
    EXPECT_EQ(m.stage.pictures[1].x, U("15"));  // nothing else changes
    EXPECT_EQ(m.stage.pictures[1].width, U("32"));

    // A file that is gone or broken leaves the image as it was, without a message.
    Write("Картинки/кот.bmp", "broken");
    ClearObject(c, U("кот"));
    ASSERT_TRUE(QFile::remove(dir.filePath(U("Картинки/кот.bmp"))));
    ClearObject(c, U("кот"));
    EXPECT_EQ(m.stage.sprites[1].pixel(0, 0), Green);
    EXPECT_EQ(host.messages, QStringList());
}

TEST_F(Pictures, HideAndShowPicturesBeforeTheTurtle) {
    Run("картинка кот\nкартинка черепаха1\nспрятать кот\nспрятать черепаха1\nспрятать черепахи");
    EXPECT_EQ(host.messages, QStringList());
    EXPECT_EQ(Picture("кот").visible, U("0"));
    EXPECT_EQ(Picture("черепаха1").visible, U("0"));  // a picture of that name wins
    EXPECT_EQ(m.stage.pictures[0].visible, U("0"));
    Run("картинка кот\nспрятать кот\nспрятать черепаху\nпоказать кот\nпоказать черепаху");
    EXPECT_EQ(Picture("кот").visible, U("1"));
    EXPECT_EQ(m.stage.pictures[0].visible, U("1"));
}

TEST_F(Pictures, SoundsArePlayedFromTheSoundsFolderAndMissingOnesBeep) {
    const struct {
        const char* line;
        const char* name;  // as the host hears it
        bool played;
    } cases[] = {
        {"звук = бип.wav", "бип.wav",
         true},  // the folder and the file are spelled otherwise on disk
        {"звук=бип.wav", "бип.wav", true},
        {"звук = нет.wav", "нет.wav", false},
        {"звук =", "", false},
        {"звук = ../картинки/кот.bmp", "../картинки/кот.bmp", false},
        {"звук = ..\\картинки\\кот.bmp", "..\\картинки\\кот.bmp", false},
        {"звук = труба.wav", "труба.wav", false},  // a FIFO: playing it would wait for ever
        {"звук = ввод.wav", "ввод.wav", false},    // a link to a device
        {"звук = шум.wav", "шум.wav", false},      // there, but not a wave
    };
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(U("Звуки/труба.wav"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(U("/dev/null"), dir.filePath(U("Звуки/ввод.wav"))));
    for (const auto& c : cases) {
        host.soundNames.clear();
        host.sounds.clear();
        host.beeps = 0;
        Run(qPrintable(U("картинка кот\n") + U(c.line) + U("\nкот.x = 7")));
        const QStringList played =
            c.played ? QStringList{dir.path() + U("/Звуки/Бип.wav")} : QStringList();
        EXPECT_EQ(host.soundNames, QStringList{U(c.name)}) << c.line;
        EXPECT_EQ(host.sounds, played) << c.line;
        EXPECT_EQ(host.beeps, c.played ? 0 : 1) << c.line;
        EXPECT_EQ(host.messages, QStringList()) << c.line;
        EXPECT_EQ(Picture("кот").x, U(" 7")) << c.line;  // the program goes on
    }
}
