#pragma once
#include <QtGlobal>

// Colour values as the program stores them: 0x00BBGGRR for a colour of its own, or, with the top
// bit set (negative as a signed number), a reference to a system colour whose index is in the
// low byte (-2147483633 is system colour 15, button face).
namespace q40::vb {

constexpr qint32 RGB(int red, int green, int blue)
{
    return qint32((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(qint32 color) { return color & 0xFF; }
constexpr int greenOf(qint32 color) { return (color >> 8) & 0xFF; }
constexpr int blueOf(qint32 color) { return (color >> 16) & 0xFF; }

constexpr bool isSystemColor(qint32 color) { return color < 0; }
constexpr int systemColorIndex(qint32 color) { return color & 0xFF; }
constexpr qint32 systemColor(int index) { return qint32(0x80000000u | quint32(index & 0xFF)); }

inline constexpr qint32 kColorWindow = systemColor(5);        // window background
inline constexpr qint32 kColorWindowText = systemColor(8);
inline constexpr qint32 kColorButtonFace = systemColor(15);
inline constexpr qint32 kColorButtonText = systemColor(18);

} // namespace q40::vb
