#include "engine/machine.h"

#include <QResource>

// The engine's pictures live in a static library; make sure they are registered.
static void InitEngineResources() { Q_INIT_RESOURCE(engine); }

namespace ziglet {

Machine::Machine(Host& h) : host(h) {
    InitEngineResources();
    backBuffer = QImage(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    backBuffer.fill(Qt::black);
    game = backBuffer.copy();
    // Raw rows wrapped where they lie: nothing is decoded or copied here.
    const QResource raw(QStringLiteral(":/ziglet/background.rgb32"));
    if (raw.size() == qint64(ScreenWidth) * ScreenHeight * 4 &&
        raw.compressionAlgorithm() == QResource::NoCompression)
        background = QImage(raw.data(), ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    turtleSheet = QImage(QStringLiteral(":/ziglet/turtle.png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace ziglet
