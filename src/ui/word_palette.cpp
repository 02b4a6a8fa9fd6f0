#include "ui/word_palette.h"

namespace ziglet {

namespace {

constexpr QRgb Grey = qRgb(236, 236, 236);

// The usual colours read at 4.5:1 on the grey, all but the plain text, which
// is the workbench's own as it always was.
const WordPalette Usual{Grey,
                        QColor(112, 112, 96),
                        {{{QColor(0, 70, 170), true},
                          {QColor(176, 0, 110)},
                          {QColor(0, 112, 32)},
                          {QColor(30, 100, 110), false, true},
                          {QColor(160, 70, 0), true},
                          {QColor(200, 0, 0), true},
                          {QColor(110, 50, 180)}}},
                        4.5,
                        StopMarks{}};

// Dark enough for 7:1; the labels, which a jump names, underlined as well.
const WordPalette HighContrast{
    Grey,
    QColor(20, 20, 20),
    {{{QColor(0, 0, 160), true},
      {QColor(130, 0, 80)},
      {QColor(0, 80, 0)},
      {QColor(60, 60, 60), false, true},
      {QColor(120, 40, 0), true, false, true},
      {QColor(0, 0, 0), true},
      {QColor(80, 0, 140)}}},
    7,
    // a stop in blue, an error in dark red
    {QColor(0, 0, 170), QColor(205, 215, 255), QColor(170, 0, 0), QColor(255, 200, 200)}};

// Hues of the Okabe–Ito set darkened to 4.5:1. Words written alike (bold,
// italic) differ in lightness or in blue against yellow, never in red against
// green alone.
const WordPalette ColourSafe{
    Grey,
    QColor(70, 70, 60),
    {{{QColor(0, 90, 160), true},
      {QColor(180, 60, 0)},
      {QColor(0, 115, 80)},
      {QColor(90, 90, 90), false, true},
      {QColor(150, 60, 110), true},
      {QColor(0, 0, 0), true},
      {QColor(40, 40, 220)}}},
    4.5,
    // blue and vermilion: apart in blue against yellow too
    {QColor(0, 114, 178), QColor(190, 220, 240), QColor(213, 94, 0), QColor(250, 210, 180)}};

}  // namespace

// In the order of PaletteChoice.
const WordPalette& PaletteOf(PaletteChoice choice) {
    static const WordPalette* const palettes[] = {&Usual, &HighContrast, &ColourSafe};
    return *palettes[size_t(choice)];
}

QString PaletteName(PaletteChoice choice) {
    static const char16_t* const names[] = {u"Обычные", u"Высокий контраст",
                                            u"Для различения цветов"};
    return QString::fromUtf16(names[size_t(choice)]);
}

}  // namespace ziglet
