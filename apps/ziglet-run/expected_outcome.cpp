/*
 * Saves a solution's run to a binary file with QDataStream and reads it back. The file holds a
 * magic number, the budget flag, the frames as qint64, the failure text, the printed text, the
 * back buffer and the background as raw pixels, and then each end place after their count.
 * WriteSolutionRun and ReadSolutionRun must keep exactly the same order of fields.
 */
#include "expected_outcome.h"

#include <QDataStream>
#include <QFile>
#include <cstring>

namespace ziglet {

namespace {

constexpr quint32 Magic = 0x5A544B31;  // "ZTK1"

// Raw pixels: a PNG would cost each check a decode.
void WriteImage(QDataStream& out, const QImage& image) {
    // Converting to RGB32 gives the reader one fixed format to rebuild, with 4 bytes per pixel and
    // the alpha forced opaque.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    out << qint32(rgb.width()) << qint32(rgb.height())
        << QByteArray(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes());
}

bool ReadImage(QDataStream& in, QImage& image) {
    qint32 w = 0, h = 0;
    QByteArray bytes;
    in >> w >> h >> bytes;
    // A null image is written as 0×0 with no bytes. It reads back as a null image, and success
    // then rests on the stream status alone.
    if (w == 0 || h == 0) {
        image = QImage();
        return in.status() == QDataStream::Ok;
    }
    image = QImage(w, h, QImage::Format_RGB32);
    // The byte count must match exactly. For example, a 640×480 image needs 1228800 bytes, and a
    // truncated file fails here.
    if (image.isNull() || bytes.size() != image.sizeInBytes()) return false;
    std::memcpy(image.bits(), bytes.constData(), bytes.size());
    return true;
}

}  // namespace

bool WriteSolutionRun(const QString& path, const SolutionRun& run) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QDataStream out(&file);
    // The frames are widened to qint64, so the field has the same width in the file whatever long
    // long is.
    out << Magic << run.budgetEnded << qint64(run.frames) << run.failure << run.outcome.printed;
    WriteImage(out, run.outcome.backBuffer);
    WriteImage(out, run.outcome.background);
    out << quint32(run.outcome.places.size());
    for (const EndPlace& p : run.outcome.places) out << p.name << p.x << p.y << p.angle;
    return out.status() == QDataStream::Ok && file.flush();
}

bool ReadSolutionRun(const QString& path, SolutionRun& run) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QDataStream in(&file);
    quint32 magic = 0, places = 0;
    qint64 frames = 0;
    in >> magic >> run.budgetEnded >> frames >> run.failure >> run.outcome.printed;
    run.frames = frames;
    // The magic number is checked only after the header fields are read. A file of another kind
    // still fails here before any image is used.
    if (magic != Magic || !ReadImage(in, run.outcome.backBuffer) ||
        !ReadImage(in, run.outcome.background))
        return false;
    in >> places;
    run.outcome.places.clear();
    // The loop stops at the first stream error, so a corrupt count cannot run it billions of
    // times. The final status then reports the failure.
    for (quint32 i = 0; i < places && in.status() == QDataStream::Ok; ++i) {
        EndPlace p;
        in >> p.name >> p.x >> p.y >> p.angle;
        run.outcome.places.push_back(p);
    }
    return in.status() == QDataStream::Ok;
}

}  // namespace ziglet
