// Find and Repeat of the sheet window, on grdForm.
#include "core/lang.h"
#include "mmcapi/mmc_registry.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/vb/runtime.h"
#include "rules/edit_state.h"
#include "sheet/grid_commands.h"
#include "sheet/sheet_messages.h"

namespace q40 {

namespace {

constexpr int kTextFindPrompt = 2360;
constexpr int kTextFindTitle = 2361;
constexpr int kTextNotFound = 2012;
constexpr int kTextNotFoundTitle = 2013;
constexpr int kTextRepeatPrompt = 9324;
constexpr int kTextRepeatHint = 3205;     // how to count down
constexpr int kTextRepeatTitle = 9325;

// The column Find searches: the one that names the rows of the MMC's sheet.
int findColumnOf(const MmcProcs* procs, const GridModel& grid)
{
    return procs && procs->findColumn ? procs->findColumn(grid) : grid.fixedCols() - 1;
}

// The column a found row is chosen at.
int foundColumnOf(const MmcProcs* procs, const GridModel& grid)
{
    return procs && procs->foundColumn >= 0 ? procs->foundColumn : grid.fixedCols();
}

QString plainNumber(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

void FindInSheet(SheetWindow& window)
{
    GridModel& grid = window.grdForm();
    const QString text = dialogs::dialogs().inputBox(LoadTitleString(kTextFindPrompt), LoadTitleString(kTextFindTitle));
    if (text.isEmpty())
        return;
    const MmcProcs* procs = FindMmc(int(vb::Val(window.txtMmc().text())));
    const int row = grid.findRow(text, findColumnOf(procs, grid));
    if (row < 0) {
        ShowTextMessage(kTextNotFound, kTextNotFoundTitle, dialogs::MsgIcon::Information);
        return;
    }
    const int col = foundColumnOf(procs, grid);
    grid.select(row, col);
    grid.showCell(row, col);
}

void RepeatInSheet(SheetWindow& window)
{
    GridModel& grid = window.grdForm();
    const CellRange range = grid.getSelection();
    if (range.top == range.bottom)
        return;
    QString start = dialogs::dialogs().inputBox(
        LoadTitleString(kTextRepeatPrompt) + QStringLiteral("\r\n") + LoadTitleString(kTextRepeatHint),
        LoadTitleString(kTextRepeatTitle));
    // A start value ending in "/R" counts down.
    const bool down = start.endsWith(QLatin1String("/R"), Qt::CaseInsensitive);
    if (down)
        start.chop(2);
    if (!vb::IsNumeric(start))
        return;

    GridEditCalls calls(window, grid);
    QString value = start;
    for (int r = range.top; r <= range.bottom; ++r) {
        if (!grid.rowShown(r))
            continue;
        grid.select(r, range.left);
        grid.showCell(r, range.left);
        if (grid.editable() == int(EditMode::None))
            continue;   // a cell that may not be edited uses no value
        calls.beforeEdit(r, range.left);
        const QString list = grid.comboList();
        if (!list.isEmpty()) {
            // Only a value the list offers: any other would be stored as "not set". It passes
            // the after-edit rule a choice from the list passes.
            if (!list.split(QLatin1Char('|')).contains(value))
                return;
            grid.setTextMatrix(r, range.left, value);
            calls.afterEdit(r, range.left);
            if (!gEditAccepted)
                return;
        } else {
            // Free text keeps the width of the start value ("007", "008" ...).
            if (value.size() < start.size())
                value = QString(start.size() - value.size(), QLatin1Char('0')) + value;
            grid.setTextMatrix(r, range.left, value);
            calls.afterEdit(r, range.left);
            if (!gEditAccepted)
                return;
        }
        value = plainNumber(vb::Val(value) + (down ? -1 : 1));
    }
}

} // namespace q40
