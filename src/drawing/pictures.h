// Pictures: their image files, movement, heading and place on the game screen.
// A picture's heading only steers its movement; the image is never rotated.
#pragma once

#include <QImage>
#include <QString>

#include "core/machine.h"

namespace ziglet {

// Loads the image file of picture row i into its sprite surface. A file that
// is gone or cannot be decoded leaves the image it held.
void ReloadPictureImage(Machine& m, int row);

// The image of file `name` in the library `folder` (pictures or backgrounds),
// decoded once a run. False after a reported run error: `notFound` when the
// file is missing or unusable, a message of its own when the run's pictures
// would take more memory than they may.
bool LoadResourceImage(Machine& m, const QString& folder, const QString& name,
                       const QString& notFound, QImage& image);

// Gives picture row i the image file `name` from the pictures folder; a file
// that is missing or cannot be decoded is reported and changes nothing.
void AssignPictureFile(Machine& m, int row, const QString& name);

// Stores the corner (nx, ny); a picture that would leave the screen jumps so
// that it touches the opposite edge.
void KeepOnScreen(Machine& m, int row, double nx, double ny);

void PictureForward(Machine& m, int row, double distance);
void PictureBack(Machine& m, int row, double distance);
void PictureTurnRight(Machine& m, int row, double degrees);
void PictureTurnLeft(Machine& m, int row, double degrees);
void PictureSetHeading(Machine& m, int row, double degrees);
// Trails, dots and text go; the back buffer's picture shows again.
void ClearBackground(Stage& stage);

}  // namespace ziglet
