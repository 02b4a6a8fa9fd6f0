/*
 * Reads, writes and applies the kept looks through an INI file handled by QSettings, storing the
 * palette by a fixed name rather than its enum value. ReadLooks falls back to the default field by
 * field, and WriteLooks removes the file at the defaults. The scale travels through the
 * QT_SCALE_FACTOR environment variable: ApplyWindowScale must run before the application is made,
 * and KeepScaleFromChildren after it, removing only a factor that ApplyWindowScale set itself.
 */
#include "ui/looks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace ziglet {

namespace {

const QString ScaleKey = QStringLiteral("looks/scale");
const QString PaletteKey = QStringLiteral("looks/palette");
const QString ReadingFontKey = QStringLiteral("looks/readingFont");

// The palettes by their names in the file, which never change with the order.
constexpr const char* PaletteKeys[] = {"usual", "high-contrast", "colour-safe"};

QString PaletteKeyOf(PaletteChoice choice) {
    return QString::fromLatin1(PaletteKeys[int(choice)]);
}

}  // namespace

QString UserLooksFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ziglet/looks.conf");
}

Looks ReadLooks(const QString& file) {
    Looks looks;
    if (!QFileInfo(file).isFile()) return looks;
    const QSettings kept(file, QSettings::IniFormat);
    // A missing or non-numeric value reads as 0; it and any value outside WindowScales leave the
    // default of 100.
    const int scale = kept.value(ScaleKey).toInt();
    if (std::ranges::find(WindowScales, scale) != std::end(WindowScales))
        looks.scalePercent = scale;
    const QString palette = kept.value(PaletteKey).toString();
    for (PaletteChoice choice : AllPalettes)
        if (palette == PaletteKeyOf(choice)) looks.palette = choice;
    // Only the exact text "true", which QSettings writes for a true bool, turns the font on.
    looks.readingFont = kept.value(ReadingFontKey).toString() == QStringLiteral("true");
    return looks;
}

bool WriteLooks(const QString& file, const Looks& looks) {
    // At the defaults nothing is written; the call succeeds when no file exists or the file is
    // removed.
    if (looks == Looks{}) return !QFileInfo::exists(file) || QFile::remove(file);
    if (!QDir().mkpath(QFileInfo(file).path())) return false;
    QSettings kept(file, QSettings::IniFormat);
    kept.setValue(ScaleKey, looks.scalePercent);
    kept.setValue(PaletteKey, PaletteKeyOf(looks.palette));
    kept.setValue(ReadingFontKey, looks.readingFont);
    kept.sync();
    return kept.status() == QSettings::NoError;
}

WindowScale ApplyWindowScale(const Looks& looks) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        bool number = false;
        const double users = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&number);
        // A user's factor that is not a positive number is reported as 1; ours stays false, so the
        // variable is left alone later.
        return {number && users > 0 ? users : 1, false};
    }
    if (looks.scalePercent == 100) return {};
    const double factor = looks.scalePercent / 100.0;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
    return {factor, true};
}

void KeepScaleFromChildren(const WindowScale& scale) {
    if (scale.ours) qunsetenv("QT_SCALE_FACTOR");
}

bool WindowFits(int percent, QSizeF available, double desktopRatio) {
    // At 150 % and a desktop ratio of 1, the window needs 1200×900 device pixels.
    const QSizeF needed = QSizeF(800, 600) * desktopRatio * percent / 100.0;
    return needed.width() <= available.width() && needed.height() <= available.height();
}

}  // namespace ziglet
