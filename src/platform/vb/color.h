#pragma once
#include <QtGlobal>

namespace q40 {

// A colour as the sheet code stores it (settings, cell colours): 0x00BBGGRR for an RGB colour;
// a value with the top bit set names a system colour by the index in its low byte.
using VbColor = qint32;

constexpr VbColor vbSystemColor(int index) { return VbColor(0x80000000u | quint32(index & 0xFF)); }
constexpr bool isVbSystemColor(VbColor color) { return color < 0; }
constexpr int vbSystemColorIndex(VbColor color) { return int(quint32(color) & 0xFFu); }
constexpr VbColor vbRgb(int red, int green, int blue)
{
    return VbColor((quint32(blue & 0xFF) << 16) | (quint32(green & 0xFF) << 8) | quint32(red & 0xFF));
}
constexpr int vbRed(VbColor color) { return int(quint32(color) & 0xFFu); }
constexpr int vbGreen(VbColor color) { return int((quint32(color) >> 8) & 0xFFu); }
constexpr int vbBlue(VbColor color) { return int((quint32(color) >> 16) & 0xFFu); }

// The system colours the program uses (indexes of the window system's colour table).
namespace SystemColor {
constexpr VbColor Window = vbSystemColor(5);          // ordinary cell background
constexpr VbColor WindowText = vbSystemColor(8);      // ordinary cell text
constexpr VbColor AppWorkspace = vbSystemColor(12);
constexpr VbColor Highlight = vbSystemColor(13);
constexpr VbColor HighlightText = vbSystemColor(14);
constexpr VbColor ButtonFace = vbSystemColor(15);     // fixed cells
constexpr VbColor ButtonShadow = vbSystemColor(16);
constexpr VbColor GrayText = vbSystemColor(17);
constexpr VbColor ButtonText = vbSystemColor(18);     // fixed cell text
} // namespace SystemColor

} // namespace q40
