#pragma once
#include <QKeyEvent>

namespace q40 {

// The key code of a key-down event (the window system's virtual key number), 0 for a key
// that has none.
int vbKeyCode(const QKeyEvent* event);
// The shift state of key and mouse events: 1 Shift, 2 Ctrl, 4 Alt, added together.
int vbShiftState(Qt::KeyboardModifiers modifiers);
// The character code of a key-press event: the typed character, 8 Backspace, 9 Tab,
// 13 Enter, 27 Escape, 1 to 26 for Ctrl with a letter; 0 for keys that type nothing.
int vbKeyAscii(const QKeyEvent* event);

} // namespace q40
