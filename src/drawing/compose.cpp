#include "drawing/compose.h"

#include <QPainter>
#include <cmath>
#include <cstring>

#include "core/numbers.h"
#include "core/turtle_row.h"
#include "drawing/surface.h"

namespace ziglet {

namespace {

constexpr int SheetFrames = 18;  // frames in each row of the turtle sheet

// A sprite's position or size as stored in its row: leading number, rounded.
int Coordinate(const QString& text) {
    return int(RoundHalfEven(LeadingNumber(text)));
}

bool Shown(const PictureRow& row) {
    return !row.file.isEmpty() && row.visible == u"1";
}

// Sprites are OR-ed in as 32-bit pixels; an image of any other format is
// turned into one the first time it is drawn, not on every frame.
const QImage& AsRgb32(QImage& image) {
    if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

}  // namespace

void CopyBackBuffer(Stage& stage) {
    CopyBackBuffer(stage, stage.backBuffer.image());
}

void CopyBackBuffer(Stage& stage, const QImage& back) {
    if (stage.game.size() != QSize(ScreenWidth, ScreenHeight) ||
        stage.game.format() != QImage::Format_RGB32)
        stage.game = QImage(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    if (back.size() == stage.game.size() && back.format() == stage.game.format()) {
        std::memcpy(stage.game.bits(), back.constBits(), size_t(back.sizeInBytes()));
        return;
    }
    // A back buffer of another shape (never made by the engine itself).
    stage.game.fill(Qt::black);
    QPainter painter(&stage.game);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, back);
}

int TurtleFrame(double heading) {
    const int frame = int(RoundHalfEven(std::floor(heading / 10)));
    return frame >= 0 && frame < 2 * SheetFrames ? frame : 0;
}

void DrawSprites(Stage& stage) {
    stage.composed.spriteBoxes.clear();
    DrawSprites(stage, stage.game, &stage.composed.spriteBoxes);
    // Whoever drew them, the next ComposeScreen starts from a whole copy
    // unless it drew them itself.
    stage.composed.gameKey = 0;
}

void DrawSprites(Stage& stage, QImage& target, std::vector<QRect>* boxes) {
    const auto blit = [&](int x, int y, const QImage& source, int sx, int sy, int w, int h) {
        const QRect drawn = OrBlit(target, x, y, source, sx, sy, w, h);
        if (boxes && !drawn.isEmpty()) boxes->push_back(drawn);
    };
    const PictureRow& turtle = TurtleRow(stage);
    if (Shown(turtle) && !stage.turtleSheet.isNull()) {
        const int frame = TurtleFrame(stage.turtle.heading);
        blit(Coordinate(turtle.x), Coordinate(turtle.y), AsRgb32(stage.turtleSheet),
             TurtleSpriteSize * (frame % SheetFrames), TurtleSpriteSize * (frame / SheetFrames),
             TurtleSpriteSize, TurtleSpriteSize);
    }
    const int sprites = std::min(stage.PictureCount(), int(stage.sprites.size()) - 1);
    for (int i = 1; i <= sprites; ++i) {
        const PictureRow& p = stage.pictures[i];
        if (!Shown(p) || stage.sprites[i].isNull()) continue;
        blit(Coordinate(p.x), Coordinate(p.y), AsRgb32(stage.sprites[i]), 0, 0, Coordinate(p.width),
             Coordinate(p.height));
    }
}

void ComposeScreen(Stage& stage) {
    ComposedScreen& last = stage.composed;
    const QRect changed = stage.backBuffer.TakeChangedArea();
    const QImage& back = stage.backBuffer.image();
    const bool same = last.gameKey != 0 && stage.game.cacheKey() == last.gameKey &&
                      back.size() == stage.game.size() && back.format() == stage.game.format();
    // Until the end, a failure on the way leaves the next frame a whole copy,
    // and the window a whole screen to paint.
    last.gameKey = 0;
    last.changed = QRect(0, 0, ScreenWidth, ScreenHeight);
    QRect area;
    if (!same) {
        CopyBackBuffer(stage, back);
        area = stage.game.rect();
    } else {
        uchar* bits = stage.game.bits();
        const qsizetype stride = stage.game.bytesPerLine();
        const auto copy = [&](const QRect& box) {
            const QRect clipped = box & back.rect();
            for (int y = clipped.top(); y <= clipped.bottom(); ++y)
                std::memcpy(bits + y * stride + clipped.x() * 4,
                            back.constScanLine(y) + clipped.x() * 4, size_t(clipped.width()) * 4);
        };
        copy(changed);
        area = changed & back.rect();
        for (const QRect& box : last.spriteBoxes) {
            copy(box);
            area |= box;
        }
    }
    last.spriteBoxes.clear();
    DrawSprites(stage, stage.game, &last.spriteBoxes);
    for (const QRect& box : last.spriteBoxes) area |= box;
    last.changed = area;
    last.gameKey = stage.game.cacheKey();
}

}  // namespace ziglet
