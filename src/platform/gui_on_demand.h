// Fonts need a GUI application, and making one costs more than a whole short
// run without a window (the platform plugin, the theme, the font
// configuration). A process without a window therefore makes it only when the
// first text is drawn; everything else a run does (pictures, sounds, files)
// works without one.
#pragma once

namespace ziglet {

// Makes the GUI application, for an offscreen platform, when the process has
// no application object yet; does nothing otherwise (the workbench has its
// own). The application is never destroyed: tearing it down at exit would
// load the whole font configuration only to free it.
void EnsureGuiApplication();

}  // namespace ziglet
