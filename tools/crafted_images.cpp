// Writes the crafted picture files that tools/measure_images.sh times into a
// program folder: FOLDER/Картинки and FOLDER/Фоны.
//   tool_crafted_images FOLDER
#include "../tests/support/crafted_images.h"

#include <QDir>
#include <QFile>
#include <cstdio>

using namespace ziglet::crafted;

namespace {

// Returns true only when the file opens and every byte is written; a short write counts as
// failure, and the file closes when it goes out of scope.
bool Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tool_crafted_images FOLDER\n");
        // Exit code 3 means a usage error; failing to write a file gives 1.
        return 3;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString pictures = folder + QStringLiteral("/Картинки/");
    const QString backgrounds = folder + QStringLiteral("/Фоны/");
    // The result of mkpath is not checked; if a folder cannot be made, the next Put into it fails
    // instead.
    QDir().mkpath(pictures);
    QDir().mkpath(backgrounds);
    // Because of the && chain, the first failed write skips all the files after it.
    bool ok = Put(pictures + QStringLiteral("сканы.jpg"), ManyScanJpeg(4096, 4096, 20000)) &&
              Put(backgrounds + QStringLiteral("сканы.jpg"), ManyScanJpeg(4096, 4096, 20000)) &&
              Put(pictures + QStringLiteral("тысяча.jpg"), ManyScanJpeg(4096, 4096, 1000)) &&
              Put(pictures + QStringLiteral("большая.gif"), EmptyGif(4096, 4096)) &&
              Put(pictures + QStringLiteral("огромная.bmp"), HugeBmp(30000, 30000));
    // Nine different pictures of the largest size, 35 bytes each.
    for (int i = 1; i <= 9; ++i)
        ok = ok && Put(pictures + QStringLiteral("%1.gif").arg(i), EmptyGif(4096, 4096 - i));
    return ok ? 0 : 1;
}
