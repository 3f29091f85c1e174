#pragma once
#include "platform/vb/color.h"
#include <QColor>
#include <QPalette>

namespace q40 {

// The screen colour of a stored colour value: RGB values as they are, system colours
// (negative values) from the palette roles that play their part on this desktop.
QColor toQColor(VbColor color, const QPalette& palette);
QColor toQColor(VbColor color);   // with the application's palette
VbColor fromQColor(const QColor& color);

} // namespace q40
