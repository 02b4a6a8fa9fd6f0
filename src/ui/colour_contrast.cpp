/*
 * Turns sRGB colours into linear light, and from there into relative luminance, into a view
 * through a colour-vision matrix, or into CIELAB. SeenWith multiplies the linear values by the
 * matrix for the vision and encodes them back to 0–255. ColourDistance measures the straight-line
 * distance between two Lab triples.
 */
#include "ui/colour_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ziglet {

namespace {

using Triple = std::array<double, 3>;
using Matrix = std::array<Triple, 3>;

double Linear(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The inverse of Linear; the clamp keeps matrix results outside 0..1 from giving channels below 0
// or above 255.
int Encoded(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return int(std::lround(v * 255));
}

Triple LinearRgb(const QColor& colour) {
    return {Linear(colour.red()), Linear(colour.green()), Linear(colour.blue())};
}

Triple Times(const Matrix& m, const Triple& v) {
    Triple out{};
    for (size_t i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return out;
}

// In the order of ColourVision.
constexpr Matrix VisionMatrices[] = {{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
                                     {{{0.152286, 1.052583, -0.204868},
                                       {0.114503, 0.786281, 0.099216},
                                       {-0.003882, -0.048116, 1.051998}}},
                                     {{{0.367322, 0.860646, -0.227968},
                                       {0.280085, 0.672501, 0.047413},
                                       {-0.011820, 0.042940, 0.968881}}},
                                     {{{1.255528, -0.076749, -0.178779},
                                       {-0.078411, 0.930809, 0.147602},
                                       {0.004733, 0.691367, 0.303900}}}};

// CIELAB under D65.
Triple Lab(const QColor& colour) {
    static constexpr Matrix ToXyz{
        {{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};
    static constexpr Triple White{0.95047, 1.0, 1.08883};
    const Triple xyz = Times(ToXyz, LinearRgb(colour));
    Triple f{};
    for (size_t i = 0; i < 3; ++i) {
        const double t = xyz[i] / White[i];
        f[i] = t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116;
    }
    // L comes from the Y term alone, and white gives f = 1 in all three, so L is 100 and a and b
    // are 0.
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
    const Triple c = LinearRgb(colour);
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Adding 0.05 to both keeps black from dividing by zero: black on white gives 1.05/0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor SeenWith(ColourVision vision, const QColor& colour) {
    // The matrices are indexed by the enum's value, so their order must match ColourVision; the
    // first one, for Typical, is the identity.
    const Triple seen = Times(VisionMatrices[size_t(vision)], LinearRgb(colour));
    return QColor(Encoded(seen[0]), Encoded(seen[1]), Encoded(seen[2]));
}

double ColourDistance(const QColor& a, const QColor& b) {
    const Triple la = Lab(a), lb = Lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

}  // namespace ziglet
