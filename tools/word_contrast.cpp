// The editor's palettes measured: the contrast ratio of the plain text and of
// every kind of word against the background (as the web's accessibility
// guidelines define it), and how far each kind stands in CIELAB from the
// nearest kind written in the same face, as eyes without red (protan) or
// green (deutan) cones see them. Prints the table of docs/looks.md.
//   tool_word_contrast
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

#include "ui/colour_contrast.h"
#include "ui/word_palette.h"

using namespace ziglet;

namespace {

const char* KindName(WordKind kind) {
    constexpr const char* names[] = {"keyword", "number", "text", "comment",
                                     "label",   "brace",  "name"};
    return names[int(kind)];
}

QString Face(const WordStyle& style) {
    QStringList face;
    if (style.bold) face << QStringLiteral("bold");
    if (style.italic) face << QStringLiteral("italic");
    if (style.underline) face << QStringLiteral("underlined");
    return face.isEmpty() ? QStringLiteral("regular") : face.join(u' ');
}

// The least distance to another kind of the same face, for one kind of eyes.
double NearestAlike(const WordPalette& palette, WordKind kind, ColourVision vision) {
    double nearest = 1e9;
    for (WordKind other : AllWordKinds)
        if (other != kind && palette[other].SameFace(palette[kind]))
            nearest = std::min(nearest, ColourDistance(SeenWith(vision, palette[kind].colour),
                                                       SeenWith(vision, palette[other].colour)));
    return nearest;
}

QString Distance(double d) {
    return d >= 1e9 ? QStringLiteral("–") : QString::number(d, 'f', 1);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    std::printf(
        "| palette | kind | colour | face | contrast | floor | nearest alike, protan / deutan |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (PaletteChoice choice : AllPalettes) {
        const WordPalette& palette = PaletteOf(choice);
        const QString name = PaletteName(choice);
        std::printf("| %s | plain text | %s | regular | %.2f | | |\n", qPrintable(name),
                    qPrintable(palette.text.name()),
                    ContrastRatio(palette.text, palette.background));
        for (WordKind kind : AllWordKinds) {
            const WordStyle& style = palette[kind];
            std::printf("| %s | %s | %s | %s | %.2f | %.1f | %s / %s |\n", qPrintable(name),
                        KindName(kind), qPrintable(style.colour.name()), qPrintable(Face(style)),
                        ContrastRatio(style.colour, palette.background), palette.floor,
                        qPrintable(Distance(NearestAlike(palette, kind, ColourVision::Protan))),
                        qPrintable(Distance(NearestAlike(palette, kind, ColourVision::Deutan))));
        }
    }
    return 0;
}
