// How the workbench looks, chosen in "Настройки" and kept between starts:
// the window's scale, the editor's palette and its reading font. They alone
// are kept; the other settings begin afresh at every start.
#pragma once

#include <QSize>
#include <QString>

#include "ui/word_palette.h"

namespace ziglet {

inline constexpr int WindowScales[] = {100, 125, 150, 200};

struct Looks {
    int scalePercent = 100;  // one of WindowScales
    PaletteChoice palette = PaletteChoice::Usual;
    bool readingFont = false;
    bool operator==(const Looks&) const = default;
};

// The user's file of them, in the desktop's folder of settings.
QString UserLooksFile();
// What the file keeps; a missing file or a value not understood is the default.
Looks ReadLooks(const QString& file);
// Keeps `looks` in the file; at the defaults the file is removed, so that a
// workbench never changed keeps nothing. False when it could not be written.
bool WriteLooks(const QString& file, const Looks& looks);

// The factor Qt scales the window by, and whether it is ours or the user's.
struct WindowScale {
    double factor = 1;
    bool ours = false;
};
// Before the application is made: the kept scale becomes Qt's scale factor,
// which scales the whole window, the game screen too, unless the user set
// one of Qt's own.
WindowScale ApplyWindowScale(const Looks& looks);
// Once the application has read it: our factor leaves the environment, so
// that programs started from the workbench (the browser) are not scaled by it.
void KeepScaleFromChildren(const WindowScale& scale);

// Whether the 800×600 window fits in `available` device pixels at `percent`,
// `desktopRatio` being the device pixels of a pixel at 100 %.
bool WindowFits(int percent, QSizeF available, double desktopRatio);

}  // namespace ziglet
