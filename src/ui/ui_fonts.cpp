/*
 * Builds every font from one list of sans families, tried in order, with a sans-serif style hint
 * to fall back on when none of them is installed. The workbench and palette fonts are sized in
 * pixels, and the editor and reading fonts in points. ReadingFont starts from the editor's font
 * and swaps its families only when OpenDyslexic is present.
 */
#include "ui/ui_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ziglet {

namespace {

const QStringList& SansFamilies() {
    static const QStringList families = {
        QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    return families;
}

}  // namespace

QFont WorkbenchFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(SansFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont PaletteFont(bool large) {
    QFont font = WorkbenchFont(large ? 13 : 11, true);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QFont EditorFont() {
    QFont font;
    font.setFamilies(SansFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    return font;
}

QFont ReadingFont(qreal points) {
    QFont font = EditorFont();
    if (ReadingFontInstalled())
        font.setFamilies({QStringLiteral("OpenDyslexic"), QStringLiteral("Andika")});
    font.setPointSizeF(points);
    return font;
}

bool ReadingFontInstalled() {
    return QFontDatabase::hasFamily(QStringLiteral("OpenDyslexic"));
}

}  // namespace ziglet
