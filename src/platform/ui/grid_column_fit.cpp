#include "platform/ui/grid_column_fit.h"
#include "platform/grid/grid_types.h"
#include "platform/ui/grid_view.h"
#include <QFontMetrics>

namespace q40 {

namespace {

// The grid draws a text 3 pixels in from each side of its cell.
constexpr int kTextPadding = 6;

} // namespace

void WidenColumnsToTheirTexts(GridView& view, int firstRow, int endRow, int widestPixels)
{
    GridModel& grid = *view.model();
    const QFontMetrics metrics(view.font());
    endRow = qMin(endRow, grid.rows());
    for (int c = 0; c < grid.cols(); ++c) {
        if (!grid.colShown(c))
            continue;
        // How much wider the column's cells must be to hold their widest text.
        int short_ = 0;
        for (int r = qMax(0, firstRow); r < endRow; ++r) {
            const QString text = grid.textMatrix(r, c);
            const QRect cell = view.cellRect(r, c);
            if (text.isEmpty() || cell.isEmpty() || cell.width() > grid.colWidthPixels(c))
                continue;   // nothing drawn, or drawn across a merged block
            short_ = qMax(short_, metrics.horizontalAdvance(text) + kTextPadding - cell.width());
        }
        const int width = qMin(grid.colWidthPixels(c) + short_, widestPixels);
        if (short_ > 0 && width > grid.colWidthPixels(c))
            grid.setColWidth(c, width * kTwipsPerPixel);
    }
}

} // namespace q40
