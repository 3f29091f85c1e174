// MMC 805 and 8051: the system parameter records, one parameter a row.
#include "core/globals.h"
#include "mmc/800/group_800.h"
#include "mmc/800/parameter_sheets.h"
#include "mmc/common/item_sheet.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

constexpr int kGroupCol = 0;
constexpr int kItemCol = 1;
const QString kReserved = QStringLiteral("Reserved");
const QString kDect = QStringLiteral("DECT");
const QString kDectHere = QStringLiteral("ZEF");   // the name of the same parameters where DECT is not sold

// Countries whose systems carry the wireless parameters under their own name.
bool namesDectItsOwnWay(int country)
{
    // Tested only for the wireless rows of MMC 805; country 1 also has further rows hidden in both
    // sheets.
    return country == 0 || country == 1;
}

QString trimmed(const GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

// A height of 0 hides the row but leaves it in the grid, so the rows below keep the numbers that
// the row classes and editing rules use. Rows beyond the end of the grid are ignored.
void hide(GridModel& grid, int row)
{
    if (row < grid.rows())
        grid.setRowHeight(row, 0);
}

// Fills the sheet first, because the hiding below goes by the texts in the grid.
void fill805(MmcContext& context)
{
    FillItemSheet(context, ParameterSheet805());
    GridModel& grid = context.grid();
    // A minimum height above 0 would keep rows from shrinking to 0, so it is cleared before any
    // row is hidden.
    grid.setRowHeightMin(0);
    // Only the option rows are examined; the rows from 65 on may have an empty group without being
    // hidden.
    const int last = std::min(64, grid.rows() - 1);
    for (int row = grid.fixedRows(); row <= last; ++row) {
        const QString group = trimmed(grid, row, kGroupCol);
        if (group == kReserved || group.isEmpty())
            hide(grid, row);
    }
    for (int row = grid.fixedRows(); row <= last; ++row) {
        // Either column may have the name, so each is tested on its own: one match is enough to
        // hide the row, while renaming changes just the matching cell.
        for (const int col : {kGroupCol, kItemCol}) {
            if (trimmed(grid, row, col) != kDect)
                continue;
            if (namesDectItsOwnWay(gCountryId))
                grid.setTextMatrix(row, col, kDectHere);
            else
                hide(grid, row);
        }
    }
    if (gCountryId == 1) {
        for (const int row : {73, 74, 75})
            hide(grid, row);
    }
}

void fill8051(MmcContext& context)
{
    FillItemSheet(context, ParameterSheet8051());
    GridModel& grid = context.grid();
    grid.setRowHeightMin(0);
    // Here the item column decides, not the group column as in MMC 805, and the test covers the
    // whole grid rather than the option rows alone.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QString item = trimmed(grid, row, kItemCol);
        if (item == kReserved || item.isEmpty())
            hide(grid, row);
    }
    if (gCountryId == 1) {
        // These are rows 73 to 75 of MMC 805 moved by 80.
        for (const int row : {153, 154, 155})
            hide(grid, row);
    }
}

// The rows of MMC 8051 are those of MMC 805 moved by 80, with 144 option rows in place of 64.
ItemSheet parameterSheet(int optionRows, int shift)
{
    // The ranges must join without gaps: 64 and 0 give options in 1 to 64 and numbers in 65 to 73;
    // 144 and 80 give 1 to 144 and 145 to 153. The two arguments therefore have to grow together.
    return ItemSheet{2, 0, {
                               {1, optionRows, ItemClass::Option, 0},
                               {optionRows + 1, 73 + shift, ItemClass::Number, 0},
                               {74 + shift, 75 + shift, ItemClass::Option, 0},
                               {76 + shift, 76 + shift, ItemClass::Number, 0},
                               {77 + shift, 77 + shift, ItemClass::Option, 10},
                               {78 + shift, 78 + shift, ItemClass::Option, 20},
                               {79 + shift, 79 + shift, ItemClass::Number, 0},
                           }};
}

} // namespace

const ItemSheet& ParameterSheet805()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const ItemSheet sheet = parameterSheet(64, 0);
    return sheet;
}

const ItemSheet& ParameterSheet8051()
{
    static const ItemSheet sheet = parameterSheet(144, 80);
    return sheet;
}

void RegisterParameterSheets()
{
    // Fill and save use the same row table, so a value is written back under the class it was read
    // with.
    RegisterMmc(805, {.fill = fill805,
                      .save = [](MmcContext& context) { return SaveItemSheet(context, ParameterSheet805()); },
                      .findColumn = ColumnBeforeLastFixed,
                      .rules = RulesOf805()});
    RegisterMmc(8051, {.fill = fill8051,
                       .save = [](MmcContext& context) { return SaveItemSheet(context, ParameterSheet8051()); },
                       .findColumn = ColumnBeforeLastFixed,
                       .rules = RulesOf8051()});
}

} // namespace q40
