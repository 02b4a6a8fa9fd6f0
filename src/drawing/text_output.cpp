/*
 * Picks a bold sans-serif font with Cyrillic letters, sized to the automatic line spacing, and
 * draws printed texts onto the back buffer in the turtle's draw colour. PrintText records each
 * text in stage.printed while fewer than PrintedKept are held, then either uses the given point or
 * takes the next automatic line, and builds the font anew on every call.
 */
#include "drawing/text_output.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include "drawing/pictures.h"
#include "drawing/surface.h"
#include "platform/gui_on_demand.h"

namespace ziglet {

namespace {

// A face counts only when it is installed and lists Cyrillic among its writing systems.
bool IsFace(const QString& family) {
    return QFontDatabase::hasFamily(family) &&
           QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
}

// The first bold sans-serif face with Cyrillic letters this system has.
QString PrintFamily() {
    for (const char16_t* family : {u"DejaVu Sans", u"Liberation Sans", u"Noto Sans", u"FreeSans"})
        if (IsFace(QString::fromUtf16(family))) return QString::fromUtf16(family);
    for (const QString& family : QFontDatabase::families(QFontDatabase::Cyrillic))
        if (!QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family))
            return family;
    return QString();  // the application's font; Qt finds Cyrillic glyphs elsewhere
}

}  // namespace

QFont PrintFont() {
    EnsureGuiApplication();
    QFont font;
    if (const QString family = PrintFamily(); !family.isEmpty()) font.setFamily(family);
    // Crisp letters, every pixel in the pen colour.
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setBold(true);
    // Tries pixel sizes 14 down to 7 and keeps the first whose line height fits in 17 pixels; when
    // none fits, size 7 stays.
    for (int size = 14; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= PrintLineHeight) break;
    }
    return font;
}

void PrintText(Stage& stage, const QString& text, bool positioned, int x, int y) {
    if (stage.printed.size() < PrintedKept) stage.printed << text;
    if (!positioned) {
        if (stage.printLine >= PrintLineCount) {
            stage.printLine = 0;
            ClearBackground(stage);
        }
        x = PrintLeft;
        y = PrintLineHeight * stage.printLine;
        ++stage.printLine;
    }
    const QFont font = PrintFont();
    QPainter painter(&stage.backBuffer.ForWhole());
    painter.setFont(font);
    painter.setPen(QColor(ToQRgb(stage.turtle.drawColour)));
    // drawText places the baseline at the point, so adding the ascent puts the top of the text at
    // y.
    painter.drawText(QPointF(x, double(y) + QFontMetrics(font).ascent()), text);
}

}  // namespace ziglet
