// Which frames an animation takes and for how long: repeats merged, at most
// 25 frames a second with the newest waiting frame kept, delays whose
// rounding is carried.
#include "platform/gif_recording.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

using namespace ziglet;

namespace {

// A one-pixel frame per letter, so that a run reads as a string.
QImage Frame(char name) {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(name, 0, 0));
    return image;
}

struct Shown {
    char frame;
    double ms;
};

struct Written {
    char frame;
    int centiseconds;
    bool operator==(const Written&) const = default;
};

void PrintTo(const Written& w, std::ostream* out) {
    *out << w.frame << ':' << w.centiseconds;
}

std::vector<Written> Record(const std::vector<Shown>& shown, double end) {
    std::vector<Written> written;
    GifRecording recording([&](const QImage& frame, int centiseconds) {
        written.push_back({char(qRed(frame.pixel(0, 0))), centiseconds});
        return true;
    });
    for (const Shown& s : shown) EXPECT_TRUE(recording.Add(Frame(s.frame), s.ms));
    EXPECT_TRUE(recording.Finish(end));
    return written;
}

struct Case {
    const char* what;
    std::vector<Shown> shown;
    double end;
    std::vector<Written> written;
};

class Recording : public testing::TestWithParam<Case> {};

TEST_P(Recording, TakesFramesWithTheirDelays) {
    const Case& c = GetParam();
    EXPECT_EQ(Record(c.shown, c.end), c.written);
}

const Case Cases[] = {
    {"repeats only lengthen a frame",
     {{'A', 0}, {'A', 100}, {'A', 150}, {'B', 200}},
     300,
     {{'A', 20}, {'B', 10}}},
    {"frames within 40 ms wait, the newest kept",
     {{'A', 0}, {'B', 10}, {'C', 20}, {'D', 100}},
     200,
     {{'A', 4}, {'C', 6}, {'D', 10}}},
    {"a waiting frame at the end is not lost", {{'A', 0}, {'B', 10}}, 20, {{'A', 4}, {'B', 4}}},
    {"back to the frame shown while waiting",
     {{'A', 0}, {'B', 10}, {'A', 20}, {'C', 100}},
     140,
     {{'A', 10}, {'C', 4}}},
    {"rounding carried: the sum is the whole time",
     {{'A', 0}, {'B', 44}, {'C', 88}, {'D', 132}},
     176,
     {{'A', 4}, {'B', 5}, {'C', 4}, {'D', 5}}},
    {"time counts from the first frame", {{'A', 5000}, {'B', 5050}}, 5100, {{'A', 5}, {'B', 5}}},
    {"a delay longer than a GIF can say is split",
     {{'A', 0}, {'B', 700000}},
     700100,
     {{'A', 65535}, {'A', 4465}, {'B', 10}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Recording, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.what;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(RecordingLimits, AtMostTwentyFiveFramesASecond) {
    // A frame every millisecond for two seconds, each one new.
    std::vector<Shown> shown;
    for (int ms = 0; ms < 2000; ++ms) shown.push_back({char('A' + ms % 50), double(ms)});
    const std::vector<Written> written = Record(shown, 2000);
    EXPECT_LE(written.size(), 51u);
    EXPECT_GE(written.size(), 49u);
    int total = 0;
    for (const Written& w : written) {
        EXPECT_GE(w.centiseconds, 4);
        total += w.centiseconds;
    }
    // The frame waiting at the end and the last one take their 40 ms each.
    EXPECT_NEAR(total, 200, 8);
}

TEST(RecordingLimits, ASinkThatFailsEndsTheRecording) {
    int calls = 0;
    GifRecording recording([&](const QImage&, int) {
        ++calls;
        return false;
    });
    EXPECT_TRUE(recording.Add(Frame('A'), 0));
    EXPECT_FALSE(recording.Add(Frame('B'), 100));
    EXPECT_FALSE(recording.Add(Frame('C'), 200));
    EXPECT_FALSE(recording.Finish(300));
    EXPECT_EQ(calls, 1);
}

// A screen that changes everywhere at every frame, each frame 64 KB: past
// the first megabyte, frames come no faster than the bytes allowed a second
// pay for, so 30 s stay within 10 MB; a recording that does not know its
// size is not bound.
TEST(RecordingLimits, ThirtySecondsOfAScreenChangingEverywhereStayWithinTenMegabytes) {
    for (bool bounded : {true, false}) {
        SCOPED_TRACE(bounded);
        double bytes = 0;
        int frames = 0;
        auto sink = [&](const QImage&, int) {
            bytes += 64'000;
            ++frames;
            return true;
        };
        GifRecording recording(
            sink, bounded ? GifRecording::Size([&] { return bytes; }) : GifRecording::Size());
        for (int ms = 0; ms <= 30'000; ms += 5)
            EXPECT_TRUE(recording.Add(Frame(char('A' + ms / 5 % 2)), ms));
        EXPECT_TRUE(recording.Finish(30'000));
        if (bounded) {
            EXPECT_LT(bytes, 10'000'000);
            EXPECT_GT(bytes, 8'500'000);  // as many frames as fit
        } else {
            EXPECT_GE(frames, 750);
        }
    }
}

}  // namespace
