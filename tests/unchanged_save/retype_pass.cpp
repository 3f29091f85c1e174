#include "unchanged_save/retype_pass.h"
#include "unchanged_save/cell_roads.h"
#include "unchanged_save/table_rows.h"
#include "platform/ui/grid_view.h"
#include "sheet/ui/frm_child.h"
#include <vector>

namespace q40::test {

namespace {

// The first, a middle and the last shown data row.
std::vector<int> triedRows(const GridModel& grid)
{
    std::vector<int> shown;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        if (grid.rowShown(r))
            shown.push_back(r);
    if (shown.size() <= 3)
        return shown;
    return {shown.front(), shown[shown.size() / 2], shown.back()};
}

QString shownText(const GridModel& grid, int row, int col)
{
    return grid.textMatrix(row, col).trimmed();
}

} // namespace

void RetypePass::SetUp()
{
    SavePasses::SetUp();
    // After the sheet area has put the desktop's clipboard in place.
    scopedBoard_ = std::make_unique<ScopedClipboard>(board_);
}

void RetypePass::TearDown()
{
    scopedBoard_.reset();
    SavePasses::TearDown();
}

PassOutcome RetypePass::retypeEverySlice(int mmc, const SliceSaved& afterSave)
{
    FileState current = CaptureFile(filePath());
    return forEachSlice(
        mmc,
        [&](int m, const QString& slice) {
            SCOPED_TRACE(slice.toStdString());
            FileState before = std::move(current);
            retypeShownSlice();
            saveSlice(m, slice);
            current = CaptureFile(filePath());
            afterSave(m, slice, before, current);
        },
        true);
}

void RetypePass::retypeShownSlice()
{
    // The second grid (the ports of the card last entered in 806 and 807) where it is shown.
    for (GridView* view : {sheet()->formView(), sheet()->tollView()}) {
        if (!view || !view->isVisibleTo(sheet()))
            continue;
        const GridModel& grid = *view->model();
        const std::vector<int> rows = triedRows(grid);
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            if (!grid.colShown(col))
                continue;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // Another text the column holds: that of the next row tried, else the empty text.
                const QString next = shownText(grid, rows[(i + 1) % rows.size()], col);
                retypeCell(*view, rows[i], col, next != shownText(grid, rows[i], col) ? next : QString());
            }
        }
    }
}

void RetypePass::retypeCell(GridView& view, int row, int col, const QString& other)
{
    const GridModel& grid = *view.model();
    const QString own = shownText(grid, row, col);
    SCOPED_TRACE(QStringLiteral("row %1, column %2: \"%3\"").arg(row).arg(col).arg(own).toStdString());
    const RoadOutcome typed = TypeIntoCell(view, row, col, own);
    if (typed == RoadOutcome::NotEditable)
        return;
    // Another text first, then the cell's own text again: only where its own can be typed.
    if (typed == RoadOutcome::Entered && other != own && TypeIntoCell(view, row, col, other) == RoadOutcome::Entered
        && shownText(grid, row, col) == other)
        TypeIntoCell(view, row, col, own);
    PasteIntoCell(*sheet(), view, row, col, own);
    if (!other.isEmpty() && other != own && PasteIntoCell(*sheet(), view, row, col, other) == RoadOutcome::Entered
        && shownText(grid, row, col) == other)
        PasteIntoCell(*sheet(), view, row, col, own);
}

} // namespace q40::test
