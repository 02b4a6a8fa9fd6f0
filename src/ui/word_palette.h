// The editor's colours: its background, the plain text and how each kind of
// word is written. Three palettes, chosen in "Настройки"; the usual one is the
// workbench's own and the default.
#pragma once

#include <QColor>
#include <QString>
#include <array>

namespace ziglet {

enum class WordKind { Keyword, Number, Text, Comment, Label, Brace, Name };
inline constexpr WordKind AllWordKinds[] = {WordKind::Keyword, WordKind::Number, WordKind::Text,
                                            WordKind::Comment, WordKind::Label,  WordKind::Brace,
                                            WordKind::Name};

enum class PaletteChoice { Usual, HighContrast, ColourSafe };
inline constexpr PaletteChoice AllPalettes[] = {PaletteChoice::Usual, PaletteChoice::HighContrast,
                                                PaletteChoice::ColourSafe};

struct WordStyle {
    QColor colour;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool SameFace(const WordStyle& other) const {
        return bold == other.bold && italic == other.italic && underline == other.underline;
    }
};

// The bar and the tint beside the line numbers where a run stopped: by Esc or
// the close button, or at an error. The usual ones are orange and red.
struct StopMarks {
    QColor stop{255, 160, 20}, stopTint{255, 226, 170};
    QColor error{225, 40, 40}, errorTint{255, 196, 196};
};

struct WordPalette {
    QColor background;
    QColor text;  // words of no kind: operators, undeclared names
    std::array<WordStyle, std::size(AllWordKinds)> words;
    // The least contrast ratio each kind and the plain text keep on the background.
    double floor;
    StopMarks marks;
    const WordStyle& operator[](WordKind kind) const { return words[size_t(kind)]; }
};

const WordPalette& PaletteOf(PaletteChoice choice);
// Its name in "Настройки".
QString PaletteName(PaletteChoice choice);

}  // namespace ziglet
