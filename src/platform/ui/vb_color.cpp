/*
 * Translates between stored colour values and Qt colours. A non-negative value is split into its
 * RGB bytes; a negative one carries a system colour index, which is looked up in a palette. The
 * way back yields RGB only, so a system colour sent through both directions becomes a fixed
 * colour.
 */
#include "platform/ui/vb_color.h"
#include <QApplication>

namespace q40 {

QColor toQColor(VbColor color, const QPalette& palette)
{
    // 0x000000FF has its low byte set and gives pure red, QColor(255, 0, 0).
    if (!isVbSystemColor(color))
        return QColor(vbRed(color), vbGreen(color), vbBlue(color));
    // For example, 0x80000005 has index 5 and takes the palette's Base colour.
    switch (vbSystemColorIndex(color)) {
    case 0: return palette.color(QPalette::Button);           // scroll bar
    case 1: return palette.color(QPalette::Dark);             // desktop
    case 2: return palette.color(QPalette::Highlight);        // active caption
    case 3: return palette.color(QPalette::Mid);              // inactive caption
    case 4: return palette.color(QPalette::Window);           // menu
    case 5: return palette.color(QPalette::Base);             // window background
    case 6: return palette.color(QPalette::Shadow);           // window frame
    case 7: return palette.color(QPalette::WindowText);       // menu text
    case 8: return palette.color(QPalette::Text);             // window text
    case 9: return palette.color(QPalette::HighlightedText);  // caption text
    case 10:
    case 11: return palette.color(QPalette::Button);          // borders
    case 12: return palette.color(QPalette::Dark);            // application workspace
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);          // button face
    case 16: return palette.color(QPalette::Mid);             // button shadow
    // Greyed text is no palette role of its own, so it is the Text role read from the Disabled
    // group.
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 18: return palette.color(QPalette::ButtonText);
    case 19: return palette.color(QPalette::Text);            // inactive caption text
    case 20: return palette.color(QPalette::Light);           // button highlight
    case 21: return palette.color(QPalette::Shadow);          // dark shadow
    case 22: return palette.color(QPalette::Midlight);        // light
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    // Indexes from 25 to 255 have no counterpart here and fall back to the window colour.
    default: return palette.color(QPalette::Window);
    }
}

// The palette is read at the time of the call; a colour obtained earlier does not follow a later
// palette change.
QColor toQColor(VbColor color)
{
    return toQColor(color, QApplication::palette());
}

// The alpha channel is dropped.
VbColor fromQColor(const QColor& color)
{
    return vbRgb(color.red(), color.green(), color.blue());
}

} // namespace q40
