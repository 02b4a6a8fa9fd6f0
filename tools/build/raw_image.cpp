// Build step: writes a picture's pixels as raw Format_RGB32 rows, so that the
// engine wraps them at start instead of decoding a PNG (a tenth of a
// headless run's time went into that decoding).
//   raw_image IN.png OUT.rgb32 WIDTH HEIGHT
#include <QImage>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: raw_image IN OUT WIDTH HEIGHT\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (image.isNull() || image.width() != std::atoi(argv[3]) ||
        image.height() != std::atoi(argv[4])) {
        std::fprintf(stderr, "raw_image: %s is not a %sx%s picture\n", argv[1], argv[3], argv[4]);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) return 1;
    for (int y = 0; y < image.height(); ++y)
        if (out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4) !=
            image.width() * 4)
            return 1;
    return out.commit() ? 0 : 1;
}
