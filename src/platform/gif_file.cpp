#include "platform/gif_file.h"

#include <gif_lib.h>
#include <libimagequant.h>
#include <omp.h>

#include <cstring>
#include <memory>
#include <vector>

namespace ziglet {

namespace {

// Pixels as libimagequant reads them: R, G, B, A bytes.
struct Rgba {
    unsigned char r, g, b, a;
};

// A palette entry libimagequant made for the pixels left transparent.
constexpr unsigned char Transparent = 0;

struct LiqDeleter {
    void operator()(liq_attr* a) const { liq_attr_destroy(a); }
    void operator()(liq_image* i) const { liq_image_destroy(i); }
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};
template <typename T>
using LiqPointer = std::unique_ptr<T, LiqDeleter>;

// GIF colour tables have a power of two of entries, two at least.
int TableSize(int colours) {
    int size = 2;
    while (size < colours) size *= 2;
    return size;
}

}  // namespace

QRect ChangedBox(const QImage& before, const QImage& after) {
    const int w = after.width(), h = after.height();
    const size_t rowBytes = size_t(w) * sizeof(QRgb);
    auto row = [](const QImage& image, int y) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(y));
    };
    auto same = [&](int y) { return std::memcmp(row(before, y), row(after, y), rowBytes) == 0; };
    int top = 0, bottom = h - 1;
    while (top < h && same(top)) ++top;
    if (top == h) return {};
    while (same(bottom)) --bottom;
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb *a = row(before, y), *b = row(after, y);
        int x = 0;
        while (x < left && a[x] == b[x]) ++x;
        left = std::min(left, x);
        x = w - 1;
        while (x > right && a[x] == b[x]) --x;
        right = std::max(right, x);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

GifFile::GifFile(const QByteArray& path, int width, int height)
    : file_(path), width_(width), height_(height) {
    int error = 0;
    if (!file_.isOpen() || !(gif_ = EGifOpen(this, &GifFile::Put, &error))) {
        failed_ = true;
        return;
    }
    EGifSetGifVersion(gif_, true);
    // Every frame brings its own colours: no table for the whole file.
    // NETSCAPE2.0 with a count of 0: the animation plays in a loop.
    failed_ = EGifPutScreenDesc(gif_, width, height, 8, 0, nullptr) == GIF_ERROR ||
              EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
              EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") == GIF_ERROR ||
              EGifPutExtensionBlock(gif_, 3, "\x01\x00\x00") == GIF_ERROR ||
              EGifPutExtensionTrailer(gif_) == GIF_ERROR;
}

GifFile::~GifFile() {
    int error = 0;
    if (gif_) EGifCloseFile(gif_, &error);
}

int GifFile::Put(GifFileType* gif, const unsigned char* bytes, int size) {
    auto* self = static_cast<GifFile*>(gif->UserData);
    const bool written =
        self->file_.Write(QByteArrayView(reinterpret_cast<const char*>(bytes), size));
    return written ? size : 0;
}

bool GifFile::Write(const QImage& image, int centiseconds) {
    if (failed_) return false;
    const QImage frame = image.format() == QImage::Format_RGB32
                             ? image
                             : image.convertToFormat(QImage::Format_RGB32);
    if (frame.width() != width_ || frame.height() != height_) return !(failed_ = true);
    QRect box = previous_.isNull() ? frame.rect() : ChangedBox(previous_, frame);
    // A frame that repeats the one before only holds it longer: one pixel, left as it was.
    if (box.isEmpty()) box = QRect(0, 0, 1, 1);
    failed_ = !WriteBox(frame, box, centiseconds);
    previous_ = frame;
    return !failed_;
}

bool GifFile::WriteBox(const QImage& frame, const QRect& box, int centiseconds) {
    const int w = box.width(), h = box.height();
    std::vector<Rgba> pixels(size_t(w) * h);
    Rgba* out = pixels.data();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const QRgb* now = reinterpret_cast<const QRgb*>(frame.constScanLine(y)) + box.left();
        const QRgb* before =
            previous_.isNull()
                ? nullptr
                : reinterpret_cast<const QRgb*>(previous_.constScanLine(y)) + box.left();
        for (int x = 0; x < w; ++x, ++out) {
            if (before && before[x] == now[x])
                *out = {0, 0, 0, Transparent};
            else
                *out = {uchar(qRed(now[x])), uchar(qGreen(now[x])), uchar(qBlue(now[x])), 255};
        }
    }

    // One thread: a frame's box is mostly small, and OpenMP's threads spin
    // while they wait, taking the processor from the run.
    omp_set_num_threads(1);
    LiqPointer<liq_attr> attr(liq_attr_create());
    if (!attr) return false;
    liq_set_max_colors(attr.get(), 256);
    // Speed 8 of 10: a whole changed screen in a few tens of milliseconds,
    // and a moving picture's colours still found well.
    liq_set_speed(attr.get(), 8);
    LiqPointer<liq_image> input(liq_image_create_rgba(attr.get(), pixels.data(), w, h, 0));
    liq_result* made = nullptr;
    if (!input || liq_image_quantize(input.get(), attr.get(), &made) != LIQ_OK) return false;
    LiqPointer<liq_result> result(made);
    std::vector<GifPixelType> indices(pixels.size());
    if (liq_write_remapped_image(result.get(), input.get(), indices.data(), indices.size()) !=
        LIQ_OK)
        return false;
    const liq_palette* palette = liq_get_palette(result.get());

    ColorMapObject* map = GifMakeMapObject(TableSize(int(palette->count)), nullptr);
    if (!map) return false;
    int transparent = NO_TRANSPARENT_COLOR;
    for (int i = 0; i < map->ColorCount; ++i) {
        const liq_color c = i < int(palette->count) ? palette->entries[i] : liq_color{0, 0, 0, 255};
        map->Colors[i] = {c.r, c.g, c.b};
        if (i < int(palette->count) && c.a == Transparent) transparent = i;
    }
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;  // the next frame draws over this one
    control.UserInputFlag = false;
    control.DelayTime = centiseconds;
    control.TransparentColor = transparent;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    const bool written =
        EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_ERROR &&
        EGifPutImageDesc(gif_, box.left(), box.top(), w, h, false, map) != GIF_ERROR &&
        EGifPutLine(gif_, indices.data(), int(indices.size())) != GIF_ERROR;
    GifFreeMapObject(map);
    return written;
}

bool GifFile::Commit() {
    if (!gif_) return false;
    int error = 0;
    // Writes the trailer; a failure to write it shows in the file's own state.
    const bool closed = EGifCloseFile(std::exchange(gif_, nullptr), &error) != GIF_ERROR;
    return closed && !failed_ && file_.Commit();
}

}  // namespace ziglet
