/*
 * Picture commands work on picture-table rows, whose position, heading and size are kept as number
 * text, alongside a decoded image per row in stage.sprites. Files are decoded through the run's
 * image cache, and every read is announced to the loop. A failed load ends the run through
 * ReportRunError. Movement turns the row's heading into a step and passes the new corner to
 * KeepOnScreen, which wraps it.
 */
#include "drawing/pictures.h"

#include <cmath>

#include "core/numbers.h"
#include "core/slip_hints.h"
#include "core/stop.h"
#include "drawing/surface.h"
#include "drawing/turtle.h"
#include "platform/files.h"
#include "platform/image_cache.h"

namespace ziglet {

namespace {

// Row 0 and rows with no slot in sprites are skipped; StopRun clears sprites, so nothing is stored
// after a stop.
void SetSprite(Machine& m, int row, const QImage& image) {
    if (row >= 1 && row < int(m.stage.sprites.size())) m.stage.sprites[row] = image;
}

// Moves the corner by `distance` along the picture's heading.
void Move(Machine& m, int row, double distance) {
    const PictureRow& p = m.stage.pictures[row];
    // Heading 0 points up and angles turn clockwise: at 90 degrees a distance of 10 adds 10 to x
    // and leaves y alone, and at 0 it takes 10 from y.
    const double a = LeadingNumber(p.angle) * DegreeToRadian;
    KeepOnScreen(m, row, LeadingNumber(p.x) + std::sin(a) * distance,
                 LeadingNumber(p.y) - std::cos(a) * distance);
}

}  // namespace

void ReloadPictureImage(Machine& m, int row) {
    if (row < 1 || row >= int(m.stage.sprites.size())) return;
    const QString& file = m.stage.pictures[row].file;
    if (file.isEmpty()) return;
    QImage image;
    const ImageLoad loaded = m.stage.images.Load(FindResourcePath(file), image);
    // Announced whatever the outcome, so a missing or unusable file also counts as a read.
    m.loop.ResourceRead();
    if (loaded == ImageLoad::Ok) m.stage.sprites[row] = image;
}

bool LoadResourceImage(Machine& m, const QString& folder, const QString& name,
                       const QString& notFound, QImage& image) {
    const ImageLoad loaded =
        m.stage.images.Load(FindResourceFile(m.workbench.ProgramFolder(), folder, name), image);
    m.loop.ResourceRead();
    switch (loaded) {
        case ImageLoad::Ok:
            return true;
        case ImageLoad::Unusable:
            // A file that cannot be decoded is as useless to the program as a missing one.
            ReportRunError(m, notFound,
                           m.speaker.WantsHints() ? FileHint(m, folder, name) : QString());
            return false;
        case ImageLoad::OverBudget:
            // The file is there: "not found" would send a child looking for it.
            ReportRunError(m, QStringLiteral("Картинки не помещаются в память: "
                                             "слишком много больших картинок."));
            return false;
    }
    // Any other result counts as a failure with no message.
    return false;
}

void AssignPictureFile(Machine& m, int row, const QString& name) {
    QImage image;
    // On failure the row keeps its file, size and sprite.
    if (!LoadResourceImage(m, PicturesFolder, name, QStringLiteral("Файл картинки не найден."),
                           image))
        return;
    PictureRow& p = m.stage.pictures[row];
    // The path as the program wrote it; the file is found again regardless of case.
    p.file = ResourcePath(m.workbench.ProgramFolder(), PicturesFolder, name);
    p.width = TrimmedNumberText(image.width());
    p.height = TrimmedNumberText(image.height());
    SetSprite(m, row, image);  // what reloading the file would give, without decoding it twice
}

void KeepOnScreen(Machine& m, int row, double nx, double ny) {
    PictureRow& p = m.stage.pictures[row];
    const double w = LeadingNumber(p.width);
    const double h = LeadingNumber(p.height);
    // Overflow is checked before the negative case. With w = 100, x = 750 becomes 0 and x = -5
    // becomes 700. A picture wider than the screen always lands at 0.
    if (nx > ScreenWidth - w) nx = 0;
    if (ny > ScreenHeight - h) ny = 0;
    if (nx < 0) nx = ScreenWidth - w;
    if (ny < 0) ny = ScreenHeight - h;
    p.x = TrimmedNumberText(nx);
    p.y = TrimmedNumberText(ny);
}

void PictureForward(Machine& m, int row, double distance) {
    Move(m, row, distance);
}

void PictureBack(Machine& m, int row, double distance) {
    Move(m, row, -distance);
}

void PictureTurnRight(Machine& m, int row, double degrees) {
    // Turning adds to the stored heading and then goes through PictureSetHeading, so both turns
    // share its normalisation.
    PictureSetHeading(m, row, LeadingNumber(m.stage.pictures[row].angle) + degrees);
}

void PictureTurnLeft(Machine& m, int row, double degrees) {
    PictureSetHeading(m, row, LeadingNumber(m.stage.pictures[row].angle) - degrees);
}

void PictureSetHeading(Machine& m, int row, double degrees) {
    m.stage.pictures[row].angle = TrimmedNumberText(NormaliseAngle(degrees));
}

void ClearBackground(Stage& stage) {
    // With no background picture set, the back buffer is filled with its own dark blue.
    if (stage.backPicture.isNull())
        stage.backBuffer.Fill(ToQRgb(BackBufferColour));
    else
        stage.backBuffer.Replace(stage.backPicture);
}

}  // namespace ziglet
