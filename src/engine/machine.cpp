#include "engine/machine.h"

// The engine's pictures live in a static library; make sure they are registered.
static void InitEngineResources() { Q_INIT_RESOURCE(engine); }

namespace ziglet {

Machine::Machine(Host& h) : host(h) {
    InitEngineResources();
    backBuffer = QImage(ScreenWidth, ScreenHeight, QImage::Format_RGB32);
    backBuffer.fill(Qt::black);
    game = backBuffer.copy();
    background = QImage(QStringLiteral(":/ziglet/background.png"))
                     .convertToFormat(QImage::Format_RGB32);
    turtleSheet = QImage(QStringLiteral(":/ziglet/turtle.png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace ziglet
