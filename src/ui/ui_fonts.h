// The workbench's fonts. Sizes of captions on fixed-size controls are given in
// pixels (9.75 points is 13 pixels, 8.25 points 11 pixels at 96 dpi) so that
// they fit their controls whatever the screen's dpi.
#pragma once

#include <QFont>

namespace ziglet {

// A sans-serif font with Cyrillic glyphs; narrow faces are preferred where installed.
QFont WorkbenchFont(int pixelSize, bool bold);
// The palette's captions: 9.75 points for the large ones, 8.25 for the others, bold.
QFont PaletteFont(bool large);
// The editor's font at 9.75 points.
QFont EditorFont();

// The reading font for children who find letters hard to tell apart:
// OpenDyslexic, its missing Cyrillic letters taken from Andika, a font made
// for learning to read. The editor's usual font when OpenDyslexic is not
// installed.
QFont ReadingFont(qreal points);
bool ReadingFontInstalled();

}  // namespace ziglet
