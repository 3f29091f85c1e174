#include "print/page_setup.h"
#include <algorithm>
#include <cmath>

namespace q40::print {

namespace {
// A page whose margins leave no room still takes one line of one character, so that
// pagination always ends.
int fitting(double space, double step)
{
    return std::max(1, int(std::floor(space / step + 1e-9)));
}
} // namespace

PageGeometry PageGeometry::of(const PageSetup& setup)
{
    PageGeometry g;
    g.charWidth = kPrintFontPoints * kAdvancePerEm;
    g.lineHeight = kPrintFontPoints * kLineHeightPerEm;
    g.ascent = kPrintFontPoints * kAscentPerEm;
    const double width = setup.pageWidth() - setup.marginLeft - setup.marginRight;
    const double height = setup.pageHeight() - setup.marginTop - setup.marginBottom;
    g.charsPerLine = fitting(width, g.charWidth);
    // Header line and blank line above the body, blank line and footer line below it.
    g.linesPerPage = fitting(height - 4 * g.lineHeight, g.lineHeight);
    g.left = setup.marginLeft;
    g.headerTop = setup.marginTop;
    g.bodyTop = setup.marginTop + 2 * g.lineHeight;
    g.footerTop = std::max(g.bodyTop + (g.linesPerPage + 1) * g.lineHeight,
                           setup.pageHeight() - setup.marginBottom - g.lineHeight);
    return g;
}

} // namespace q40::print
