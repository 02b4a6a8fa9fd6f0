#include "png_file.h"

#include <png.h>

#include <vector>

namespace ziglet {

namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the rows are handed to libpng as B, G, R, unused");

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(size));
}

void NoFlush(png_structp) {}

constexpr png_uint_32 ScreenDotsPerMeter = 3780;

// libpng reports failures by longjmp: nothing here needs a destructor to run.
// An 8-bit image with a colour table is written with its palette, an ARGB32
// one with its transparency, anything else as RGB32.
bool Encode(const QImage& image, QByteArray* out) {
    const bool palette = image.format() == QImage::Format_Indexed8;
    const bool alpha = image.format() == QImage::Format_ARGB32;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, AppendBytes, NoFlush);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 palette ? PNG_COLOR_TYPE_PALETTE
                 : alpha ? PNG_COLOR_TYPE_RGB_ALPHA
                         : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // The screen's resolution, 96 dots an inch, whatever the image says: a new
    // image takes the resolution of the display, or a guess while the process
    // has none yet, and the file must not depend on which it was.
    png_set_pHYs(png, info, ScreenDotsPerMeter, ScreenDotsPerMeter, PNG_RESOLUTION_METER);
    std::vector<png_color> colours;
    for (QRgb c : image.colorTable())
        colours.push_back({png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))});
    if (palette) png_set_PLTE(png, info, colours.data(), int(colours.size()));
    png_write_info(png, info);
    if (!palette) {
        // A pixel in memory is B, G, R and an unused or alpha byte (0xAARRGGBB, little-endian).
        png_set_bgr(png);
        if (!alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    for (int y = 0; y < image.height(); ++y) png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

QByteArray ScreenPng(const QImage& screen) {
    if (screen.isNull()) return {};
    const bool kept = screen.format() == QImage::Format_RGB32 ||
                      screen.format() == QImage::Format_ARGB32 ||
                      (screen.format() == QImage::Format_Indexed8 && screen.colorCount() <= 256);
    const QImage image = kept ? screen : screen.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    bytes.reserve(qsizetype(image.width()) * image.height() / 4);
    if (!Encode(image, &bytes)) return {};
    return bytes;
}

}  // namespace ziglet
