// A frame skipped during the run and composed after it must be the frame a
// host that composes every frame would have shown last, whatever the run drew
// or moved after it. And a frame composed from what changed since the last
// one must be the whole composition, frame after frame.
#include "run/deferred_frame.h"

#include <gtest/gtest.h>

#include <QDir>
#include <type_traits>
#include <vector>

#include "core/stop.h"
#include "drawing/compose.h"
#include "support/gui_application.h"
#include "support/program_run.h"

using namespace ziglet;

namespace {

// Composes every frame; the run ends when the main program does, as with Esc.
class ComposingHost : public OneRunHost {
public:
    void MainFinished() override {
        if (!machine->run.running) return;
        machine->run.running = false;
        StopRun(*machine);
    }
};

// Composes none during the run; the last one afterwards.
class DeferringHost : public ComposingHost {
public:
    DeferredFrame frame;
    bool keepPixels = true;      // false: forget what the back buffer held
    bool pixelsAsBoxes = false;  // true: thin lines announced by their box, as by default
    bool FrameWanted() override {
        frame.Skip(*machine);
        return false;
    }
    void BackBufferChanging(const QRect& area) override {
        if (keepPixels) frame.BackBufferChanging(*machine, area);
    }
    bool KeepsReplacedPixels() const override { return true; }
    void BackBufferPixelsChanging(std::span<const int> offsets, int width) override {
        if (pixelsAsBoxes)
            ComposingHost::BackBufferPixelsChanging(offsets, width);
        else if (keepPixels)
            frame.BackBufferPixelsChanging(*machine, offsets);
    }
};

// A program folder with a small picture and a small background.
void FillFolder(const QString& folder) {
    QDir(folder).mkpath(QStringLiteral("Картинки"));
    QDir(folder).mkpath(QStringLiteral("Фоны"));
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(qRgb(0, 200, 0));
    picture.save(folder + QStringLiteral("/Картинки/квадрат.bmp"));
    QImage larger(60, 40, QImage::Format_RGB32);
    larger.fill(qRgb(0, 0, 200));
    larger.save(folder + QStringLiteral("/Картинки/прямоугольник.bmp"));
    QImage background(300, 200, QImage::Format_RGB32);
    background.fill(qRgb(200, 0, 0));
    background.save(folder + QStringLiteral("/Фоны/красный.bmp"));
}

// The program (lines joined with \n) in a folder with the picture and the background.
template <typename RunHost>
struct ScreenRun : ProgramRunOn<RunHost> {
    explicit ScreenRun(const QString& program)
        : ProgramRunOn<RunHost>(QString(program).replace(u'\n', QStringLiteral("\r\n"))) {
        FillFolder(this->folder.path());
    }
    // The screen after the run; a deferring host composes its last frame then.
    QImage LastScreen() {
        this->Run();
        if constexpr (std::is_base_of_v<DeferringHost, RunHost>) this->host.frame.Compose(this->m);
        return this->m.stage.game;
    }
};

QString Repeated(const char* lines, int times) {
    QString text;
    for (int i = 0; i < times; ++i) text += QString::fromUtf8(lines);
    return text;
}

struct ScreenCase {
    const char* what;
    QString program;
};

// A loop composes frames with the turtle on its way; an error after the
// lines of each case ends the run before another frame.
std::vector<ScreenCase> ScreenCases() {
    const QString loop = QStringLiteral("повторить 2 {\nвперед 30\nнаправо 90\n}\n");
    const QString error = QStringLiteral("\nнеизвестно");
    return {
        {"moves", loop + QStringLiteral("вперед 100\nнаправо 90\nвперед 50") + error},
        {"a move wrapped at the edge",
         loop +
             QStringLiteral(
                 "поднять перо\nместо 780, 100\nопустить перо\nперо 3\nнаправо 90\nвперед 50") +
             error},
        {"a dot", loop + QStringLiteral("перо 9\nточка 100, 100") + error},
        {"text", loop + QStringLiteral("пиши 12345") + error},
        {"the background cleared", loop + QStringLiteral("очистить фон") + error},
        {"a new background", loop + QStringLiteral("фон = красный.bmp") + error},
        {"drawing, a new background, drawing",
         loop + QStringLiteral("вперед 10\nфон = красный.bmp\nвперед 10") + error},
        {"more drawing than a screenful of boxes",
         loop + Repeated("вперед 300\nнаправо 91\n", 40) + error},
        {"more drawing than a screenful of pixels",
         loop + Repeated("вперед 300\nнаправо 91\n", 1000) + error},
        {"lines over lines", loop + Repeated("вперед 40\nназад 40\nнаправо 1\n", 30) + error},
        {"a picture moved and the turtle hidden",
         QStringLiteral("картинка кв\nкв = квадрат.bmp\n") + loop +
             QStringLiteral("кв.x = 100\nкв.вперед 50\nспрятать черепаху") + error},
        {"nothing after the last frame", QStringLiteral("вперед 100\nнаправо 90\nвперед 50")},
    };
}

TEST(DeferredFrame, IsTheLastFrameComposed) {
    for (const auto& c : ScreenCases()) {
        for (bool boxes : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (boxes ? ", lines kept as boxes" : ""));
            ScreenRun<ComposingHost> composing(c.program);
            ScreenRun<DeferringHost> deferring(c.program);
            deferring.host.pixelsAsBoxes = boxes;
            const QImage expected = composing.LastScreen();
            ASSERT_FALSE(expected.isNull());
            EXPECT_TRUE(deferring.LastScreen() == expected);
            EXPECT_FALSE(deferring.host.frame.kept());
        }
    }
}

// Checks every frame it is shown against the whole composition of the same
// moment (the back buffer copied whole, the sprites drawn over it), and that
// every pixel changed since the frame before lies in the box the frame says
// it changed, the part the window paints again.
class CheckingHost : public ComposingHost {
public:
    int frames = 0, differing = 0, outside = 0;
    QImage previous;
    bool pixelsWatched = false;  // thin lines drawn pixel by pixel, as for a waiting frame
    bool KeepsReplacedPixels() const override { return pixelsWatched; }
    void ShowFrame(const QImage& game) override {
        QImage whole = machine->stage.backBuffer.image().convertToFormat(QImage::Format_RGB32);
        DrawSprites(machine->stage, whole, nullptr);
        ++frames;
        differing += !(game == whole);
        const QRect changed = machine->stage.composed.changed;
        if (previous.size() == game.size())
            for (int y = 0; y < game.height(); ++y)
                for (int x = 0; x < game.width(); ++x)
                    outside += game.pixel(x, y) != previous.pixel(x, y) && !changed.contains(x, y);
        previous = game.copy();
    }
};

TEST(ComposeScreen, EveryFrameIsTheWholeComposition) {
    std::vector<ScreenCase> cases = ScreenCases();
    cases.push_back(
        {"pictures moving over the drawing, to the edge",
         QStringLiteral("картинка кв\nкартинка кв2\nкв = квадрат.bmp\nкв2 = квадрат.bmp\n"
                        "кв2.место 770, 100\nперо 5\nповторить 60 {\nкв.вперед 7\nкв2.вперед 3\n"
                        "вперед 9\nнаправо 13\n}")});
    cases.push_back(
        {"a picture replaced by a larger one, hidden and shown",
         QStringLiteral("картинка кв\nкв = квадрат.bmp\nповторить 3 {\nвперед 10\n}\n"
                        "кв = прямоугольник.bmp\nповторить 3 {\nкв.видимость = 0\nвперед 10\n}\n"
                        "кв.видимость = 1\nкв = квадрат.bmp\nповторить 2 {\nвперед 10\n}")});
    for (const auto& c : cases) {
        for (bool pixels : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (pixels ? ", thin lines by their pixels" : ""));
            ScreenRun<CheckingHost> run(c.program);
            run.host.pixelsWatched = pixels;
            run.Run();
            EXPECT_GT(run.host.frames, 0);
            EXPECT_EQ(run.host.differing, 0);
            EXPECT_EQ(run.host.outside, 0);
        }
    }
}

TEST(DeferredFrame, KeepsWhatLaterDrawingCovers) {
    // Without the kept pixels the late drawing would show: the cases above
    // test something.
    const QString program = QStringLiteral("повторить 1 {\nвперед 30\n}\nвперед 50\nнеизвестно");
    ScreenRun<DeferringHost> forgetful(program);
    forgetful.host.keepPixels = false;
    ScreenRun<ComposingHost> composing(program);
    EXPECT_FALSE(forgetful.LastScreen() == composing.LastScreen());
}

TEST(DeferredFrame, ComposesNothingWhenNoFrameWasSkipped) {
    FakeHost host;
    Machine m(host);
    m.stage.game.fill(Qt::red);
    const QImage before = m.stage.game;
    DeferredFrame frame;
    frame.BackBufferChanging(m, QRect(0, 0, 10, 10));
    frame.Compose(m);
    EXPECT_TRUE(m.stage.game == before);
}

}  // namespace
