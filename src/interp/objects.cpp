/*
 * Each object command here returns at once, leaving the machine, the line position and its
 * arguments untouched.
 */
#include "interp/commands.h"

namespace ziglet {

void PictureCommand(LineContext&, int, char, const QString&) {}
void SetBackground(LineContext&, const QString&) {}
void HideObject(LineContext&, const QString&) {}
void ShowObject(LineContext&, const QString&) {}
void ClearObject(LineContext&, const QString&) {}
void PlaySoundCommand(LineContext&, const QString&) {}

}  // namespace ziglet
