// Which pairs of pictures differ in their pixels, whatever their files' bytes:
// two writers of the same screen may compress it differently.
//   same_pixels < PAIRS
// PAIRS has one pair a line, "NAME A B" (A and B paths without blanks); NAME is
// printed for every pair that differs in size or in a pixel, or of which one
// file cannot be read while the other can. Exit code 0, or 2 for bad input.
#include <QImage>
#include <QString>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace {

QImage Pixels(const std::string& path) {
    QImage image(QString::fromStdString(path));
    // Both as 32-bit ARGB, so that one written without alpha equals one with opaque alpha.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string name, a, b;
        if (!(fields >> name >> a >> b)) {
            std::fprintf(stderr, "same_pixels: not \"NAME A B\": %s\n", line.c_str());
            return 2;
        }
        if (Pixels(a) != Pixels(b)) std::printf("%s\n", name.c_str());
    }
    return 0;
}
