// A screen or picture of ziglet-run's written as a PNG file at a name checked
// before the run (CheckOutput).
#pragma once

#include <QByteArray>
#include <QImage>

namespace ziglet {

bool WritePngFile(const QImage& image, const QByteArray& path);

}  // namespace ziglet
