#include "platform/ui/vb_color.h"

#include "platform/vb/color.h"

#include <QGuiApplication>

namespace q40 {

namespace {

struct SystemRole {
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colour indexes the program's colours can name, with the nearest palette role.
constexpr SystemRole kSystemRoles[] = {
    {4, QPalette::Active, QPalette::Window},            // menu background
    {5, QPalette::Active, QPalette::Base},              // window background
    {7, QPalette::Active, QPalette::WindowText},        // menu text
    {8, QPalette::Active, QPalette::Text},              // window text
    {13, QPalette::Active, QPalette::Highlight},
    {14, QPalette::Active, QPalette::HighlightedText},
    {15, QPalette::Active, QPalette::Button},           // button face
    {16, QPalette::Active, QPalette::Dark},             // button shadow
    {17, QPalette::Disabled, QPalette::Text},           // grey text
    {18, QPalette::Active, QPalette::ButtonText},
    {20, QPalette::Active, QPalette::Light},            // button highlight
    {23, QPalette::Active, QPalette::ToolTipText},
    {24, QPalette::Active, QPalette::ToolTipBase},
};

} // namespace

QColor vbColorToQColor(qint32 color, const QPalette& palette)
{
    if (!vb::isSystemColor(color))
        return QColor(vb::redOf(color), vb::greenOf(color), vb::blueOf(color));
    const int index = vb::systemColorIndex(color);
    for (const SystemRole& r : kSystemRoles)
        if (r.index == index)
            return palette.color(r.group, r.role);
    return palette.color(QPalette::Active, QPalette::WindowText);
}

QColor vbColorToQColor(qint32 color) { return vbColorToQColor(color, QGuiApplication::palette()); }

qint32 qColorToVbColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return vb::RGB(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace q40
