// The least a process that draws with Qt costs to start and end: it loads
// QtGui and its libraries, makes an image and returns. tools/measure_runner.sh
// times it beside an empty ziglet-run, which cannot start faster than this.
#include <QImage>

int main(int argc, char**) {
    const QImage image(argc, 1, QImage::Format_RGB32);
    return image.isNull() ? 1 : 0;
}
