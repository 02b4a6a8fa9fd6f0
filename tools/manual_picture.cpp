// The manual's picture of an example: what a run drew, cut out of the screen.
//   manual_picture [--whole] SCREEN.png EMPTY.png OUT.png
// SCREEN is ziglet-run's last screen for the example, EMPTY the screen of an
// empty program; the part where they differ, with a margin, is kept and scaled
// down to at most 320 by 240. With --whole the whole screen is kept, at most
// 480 by 360, for an example about where things go on the screen: a cut would
// put its middle in a corner.
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool whole = argc > 1 && std::strcmp(argv[1], "--whole") == 0;
    if (whole) {
        --argc;
        ++argv;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: manual_picture [--whole] SCREEN EMPTY OUT\n");
        return 2;
    }
    const QImage screen =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage empty =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (screen.isNull() || screen.size() != empty.size()) {
        std::fprintf(stderr, "manual_picture: %s and %s are not two screens\n", argv[1], argv[2]);
        return 1;
    }
    QRect changed;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) != empty.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    // At least a quarter of the screen, so that a short line keeps its surroundings.
    constexpr int Margin = 24;
    QRect area = changed.isNull() || whole ? screen.rect()
                                           : changed.adjusted(-Margin, -Margin, Margin, Margin);
    const QSize least = screen.size() / 4;
    if (const int grow = least.width() - area.width(); grow > 0)
        area.adjust(-grow / 2, 0, grow - grow / 2, 0);
    if (const int grow = least.height() - area.height(); grow > 0)
        area.adjust(0, -grow / 2, 0, grow - grow / 2);
    area.moveLeft(std::clamp(area.left(), 0, std::max(0, screen.width() - area.width())));
    area.moveTop(std::clamp(area.top(), 0, std::max(0, screen.height() - area.height())));
    area &= screen.rect();
    QImage picture = screen.copy(area);
    const QSize most = whole ? QSize(480, 360) : QSize(320, 240);
    if (picture.width() > most.width() || picture.height() > most.height())
        picture = picture.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
