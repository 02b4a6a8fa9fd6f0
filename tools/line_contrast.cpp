// How well the default blue pen reads on the background: the contrast ratio
// (as the web's accessibility guidelines define it) of the pen's colour
// against the background under every pixel of a drawn line, and against the
// whole background.
//   line_contrast SCREEN.png EMPTY.png
// SCREEN is ziglet-run's screen after a drawing in the default pen, EMPTY the
// screen of an empty program. tools/measure_contrast.sh runs it on a square.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr QRgb Pen = 0xff0000ff;  // the turtle's pen after every run start

double Luminance(QRgb colour) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: line_contrast SCREEN EMPTY\n");
        return 2;
    }
    const QImage screen =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage empty =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (screen.isNull() || screen.size() != empty.size()) return 1;
    std::vector<double> line;
    double lowest = 1e9, anywhere = 1e9;
    QPoint at;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const double c = Contrast(Pen, empty.pixel(x, y));
            anywhere = std::min(anywhere, c);
            if (screen.pixel(x, y) != Pen || empty.pixel(x, y) == Pen) continue;
            line.push_back(c);
            if (c < lowest) lowest = c, at = QPoint(x, y);
        }
    if (line.empty()) {
        std::fprintf(stderr, "line_contrast: no pixel of the pen's blue on the screen\n");
        return 1;
    }
    std::nth_element(line.begin(), line.begin() + line.size() / 2, line.end());
    std::printf(
        "line pixels %zu: lowest %.2f:1 at (%d, %d), median %.2f:1; lowest on the whole "
        "background %.2f:1; on black it would be %.2f:1\n",
        line.size(), lowest, at.x(), at.y(), line[line.size() / 2], anywhere,
        Contrast(Pen, 0xff000000));
    return 0;
}
