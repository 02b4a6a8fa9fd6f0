#pragma once
// The last screen as a PNG file's bytes, made for speed: the screen is written
// at every run that asks for it, where it once took as long as a whole run.
#include <QByteArray>
#include <QImage>

namespace ziglet {

// The screen's pixels as an 8-bit RGB PNG, or empty bytes when it cannot be
// made. Compression level 1 with the "up" filter on every row: a few
// milliseconds for the 800×600 screen, files about half again as large as
// the library's default (which tries every filter on every row). An 8-bit
// image with a colour table (a task's difference picture) keeps its palette,
// an ARGB32 one (a task's target) its transparency.
QByteArray ScreenPng(const QImage& screen);

}  // namespace ziglet
