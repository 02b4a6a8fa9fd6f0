// What a run draws on and with: the turtle, the pictures, the back buffer and
// the visible screen, and the files the drawing commands read.
#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>
#include <vector>

#include "core/back_buffer.h"
#include "core/picture_table.h"
#include "platform/image_cache.h"
#include "platform/sound_cache.h"

namespace ziglet {

class Screen;

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
constexpr int TurtleSpriteSize = 24;
// The back buffer's own colour (0x00BBGGRR, dark blue), around a background smaller than the
// screen.
constexpr unsigned BackBufferColour = 0x3F2921;

// What the last composed frame left on the visible screen, so that the next
// one copies only what changed since.
struct ComposedScreen {
    qint64 gameKey = 0;  // the screen image's cache key then; another means "copy it all"
    std::vector<QRect> spriteBoxes;  // where that frame drew the turtle and the pictures
    QRect changed;                   // what that frame may have changed on the screen
};

struct TurtleState {
    double x = ScreenWidth / 2.0;  // centre, pixels
    double y = ScreenHeight / 2.0;
    double heading = 0;  // degrees in [0, 360), 0 up, clockwise
    bool penDown = true;
    unsigned penColour = 0xFF0000;   // 0x00BBGGRR: blue
    unsigned drawColour = 0xFF0000;  // the back buffer's drawing colour
    int penWidth = 1;
};

// Enough printed texts for a task's check of them; a run printing more is bounded.
constexpr int PrintedKept = 10000;

struct Stage {
    // The back buffer announces its changes to the screen.
    explicit Stage(Screen& screen);

    TurtleState turtle;
    // The pictures' names come from the load pass; their cells change as they move.
    PictureTable pictures;
    BackBuffer backBuffer;  // everything that persists: trails, dots, text, backgrounds
    QImage backPicture;  // the back buffer's picture, which "очистить фон" shows again
    QImage game;         // the visible screen, rebuilt by every frame
    ComposedScreen composed;      // what the last frame left on `game`
    QImage background;            // the default background every run starts on
    QImage turtleSheet;           // 432 by 48: two rows of 18 frames
    std::vector<QImage> sprites;  // one per picture row; index 0 unused
    ImageCache images;            // the picture and background files decoded during this run
    SoundCache sounds;            // the sound files read during this run
    int printLine = 0;            // automatic lines printed so far
    QStringList printed;          // what "пиши" printed this run, the first PrintedKept texts
    std::vector<int> linePixels;  // room for the pixels of the line being drawn

    int PictureCount() const { return int(pictures.size()) - 1; }
};

}  // namespace ziglet
