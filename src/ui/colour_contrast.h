// What the editor's palettes are held to: contrast as the web's accessibility
// guidelines define it, and how far apart two colours look to eyes that tell
// red from green poorly or not at all.
#pragma once

#include <QColor>

namespace ziglet {

// Relative luminance, 0 for black to 1 for white.
double RelativeLuminance(const QColor& colour);
// From 1:1 (the same) to 21:1 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// How a colour looks with one kind of cone missing (Machado, Oliveira and
// Fernandes, 2009, at full severity).
enum class ColourVision { Typical, Protan, Deutan, Tritan };
inline constexpr ColourVision AllColourVisions[] = {ColourVision::Typical, ColourVision::Protan,
                                                    ColourVision::Deutan, ColourVision::Tritan};
QColor SeenWith(ColourVision vision, const QColor& colour);
// The distance of two colours in CIELAB (ΔE 1976): about 2 is just seen,
// above 20 plainly another colour.
double ColourDistance(const QColor& a, const QColor& b);

}  // namespace ziglet
