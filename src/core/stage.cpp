#include "core/stage.h"

#include <QResource>

// The engine's pictures live in a static library; make sure they are registered.
static void InitEngineResources() {
    Q_INIT_RESOURCE(engine);
}

namespace ziglet {

namespace {

// A picture's raw rows, made at build time, wrapped where they lie: nothing is
// decoded, and nothing copied unless the rows do not start on a pixel
// boundary. A null image when the resource is not what it should be.
QImage RawPicture(const QString& path, int width, int height) {
    const QResource raw(path);
    if (raw.size() != qint64(width) * height * 4 ||
        raw.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const QImage wrapped(raw.data(), width, height, QImage::Format_RGB32);
    return reinterpret_cast<quintptr>(raw.data()) % alignof(QRgb) == 0 ? wrapped : wrapped.copy();
}

}  // namespace

Stage::Stage(Screen& screen) : backBuffer(screen, QSize(ScreenWidth, ScreenHeight)) {
    InitEngineResources();
    game = backBuffer.image();  // black, shared until either is drawn on
    background = RawPicture(QStringLiteral(":/ziglet/background.rgb32"), ScreenWidth, ScreenHeight);
    turtleSheet = RawPicture(QStringLiteral(":/ziglet/turtle.rgb32"), 432, 48);
}

}  // namespace ziglet
