// Keys as programs see them: the classic virtual-key codes (Esc 27, the arrows
// 37 to 40, letters 65 to 90, digits 48 to 57, F5 116 …). A letter key gives
// the same code whatever the keyboard layout, Russian included.
#pragma once

#include <QKeyEvent>

namespace ziglet {

// 0 when the key has no code.
int VirtualKeyCode(const QKeyEvent& event);

// The same from the parts of a key event. scanCode is the X11 key code of the
// key's place on the keyboard (0 when unknown); it decides for keys whose
// character says nothing about their place.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode);

}  // namespace ziglet
