#pragma once
class QWidget;

namespace q40 {

// Puts a window in the middle of the screen it is on (the primary screen before it is shown).
void CentreOnScreen(QWidget& window);

} // namespace q40
