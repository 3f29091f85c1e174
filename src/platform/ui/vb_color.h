#pragma once
#include <QColor>
#include <QPalette>

namespace q40 {

// A stored colour value as a QColor: 0x00BBGGRR directly, a system colour through the palette's
// role for it (window 5, window text 8, button face 15, button text 18 and a few more); an index
// without a role of its own gives the palette's window text colour.
QColor vbColorToQColor(qint32 color, const QPalette& palette);
QColor vbColorToQColor(qint32 color);  // with the application's palette

// The colour value of a chosen colour (never a system colour).
qint32 qColorToVbColor(const QColor& color);

} // namespace q40
