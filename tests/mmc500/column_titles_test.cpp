// The column titles of the timer sheets and of the station feature sheet read whole in the
// program's font: no title is wider than its column (or its merged block).
#include "mmc500_fixture.h"
#include "platform/ui/grid_view.h"
#include "sheet/ui/frm_child.h"
#include <QFontMetrics>

namespace q40::test {
namespace {

// The grid draws a text 3 pixels in from each side of its cell.
constexpr int kTextPadding = 6;

TEST_F(Mmc500Sheets, EveryColumnTitleFitsItsColumn)
{
    addStation(16, 1, "201");
    for (const int mmc : {110, 502, 506}) {
        SCOPED_TRACE(mmc);
        ASSERT_NE(open(mmc), nullptr);
        GridView* view = sheet()->formView();
        const QFontMetrics metrics(view->font());
        const GridModel& grid = sheet()->grdForm();
        for (int r = 0; r < grid.fixedRows(); ++r) {
            for (int c = 0; c < grid.cols(); ++c) {
                const QString title = grid.textMatrix(r, c);
                const QRect cell = view->cellRect(r, c);
                if (title.isEmpty() || cell.isEmpty())
                    continue;
                EXPECT_LE(metrics.horizontalAdvance(title) + kTextPadding, cell.width())
                    << "\"" << title.toStdString() << "\" in row " << r << ", column " << c;
            }
        }
        closeSheet();
    }
}

// The defaults of the tone and cadence sheets are strings of digits in fixed pieces: each reads
// whole, not cut at both ends.
TEST_F(Mmc500Sheets, TheDefaultDigitStringsFitTheirColumn)
{
    constexpr int kDefaultCol = 2;
    for (const int mmc : {506, 510}) {
        SCOPED_TRACE(mmc);
        ASSERT_NE(open(mmc), nullptr);
        GridView* view = sheet()->formView();
        const QFontMetrics metrics(view->font());
        const GridModel& grid = sheet()->grdForm();
        ASSERT_GT(grid.rows(), grid.fixedRows());
        for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
            const QString digits = grid.textMatrix(r, kDefaultCol);
            EXPECT_LE(metrics.horizontalAdvance(digits) + kTextPadding, grid.colWidthPixels(kDefaultCol))
                << "\"" << digits.toStdString() << "\" in row " << r;
        }
        closeSheet();
    }
}

} // namespace
} // namespace q40::test
