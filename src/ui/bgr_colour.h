// Colours as the workbench stores them: 24-bit values with red in the low
// byte, green in the middle byte and blue in the high byte.
#pragma once

#include <QColor>

namespace ziglet {

inline QColor ColourFromBgr(unsigned value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline unsigned BgrFromColour(const QColor& colour) {
    return unsigned(colour.red()) | unsigned(colour.green()) << 8 | unsigned(colour.blue()) << 16;
}

}  // namespace ziglet
