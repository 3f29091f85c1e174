// MMC 410, 413, 417-419, 421 and 422: per-port trunk settings, options and numbers.
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"

namespace q40 {

namespace {

constexpr int kFlashModeVersion = 264;   // MMC 419 keeps its flash mode from V2.64 on

std::vector<TrunkColumn> columnsFrom(int firstCol, int lastCol, const TrunkCell& cell)
{
    std::vector<TrunkColumn> columns;
    for (int col = firstCol; col <= lastCol; ++col)
        columns.push_back({col, col - 1, cell});
    return columns;
}

// MMC 419: the flash time and count are shown one higher than stored; the delay as stored. A
// field not set shows the DEFAULT text (code 0), which stores "not set" again.
std::vector<TrunkColumn> flashColumns()
{
    const TrunkCell fromOne = NumberCell({.shownOffset = 1, .notSetShowsCodeZero = true, .codeZeroIsNotSet = true});
    const TrunkCell asStored = NumberCell({.shownOffset = 0, .notSetShowsCodeZero = true, .codeZeroIsNotSet = true});
    return {
        {2, F419::flash_time, fromOne},
        {3, F419::flash_count, fromOne},
        {4, F419::delay, asStored},
        {5, F419::flash_mode, CodeCell(0, NotSetShows::CodeZero, 0), kFlashModeVersion},
    };
}

} // namespace

void RegisterTrunkSettingSheets()
{
    const TrunkCell release = CodeCell(0, NotSetShows::CodeZero);
    RegisterMmc(410, TrunkPortSheet([release](const GridModel& grid) { return EveryValueColumn(grid, release); }));
    const TrunkCell callerId = CodeCell(0, NotSetShows::ColumnDefault);
    RegisterMmc(413, TrunkPortSheet([callerId](const GridModel& grid) { return EveryValueColumn(grid, callerId); }));
    // 417 and 418 show field 2 in column 2 and field 1 in column 3.
    const TrunkCell crossed = CodeCell(0, NotSetShows::CodeZero, 0);
    RegisterMmc(417, TrunkPortSheet({{2, F417::toll_class, crossed}, {3, F417::override_class, crossed}}));
    RegisterMmc(418, TrunkPortSheet({{2, F418::queue_mode, crossed}, {3, F418::callback, crossed}}));
    RegisterMmc(419, TrunkPortSheet(flashColumns()));
    RegisterMmc(421, TrunkPortSheet(columnsFrom(2, 7, NumberCell({.shownOffset = 1, .notSetText = QStringLiteral("1"), .emptyStores = 0}))));
    RegisterMmc(422, TrunkPortSheet(columnsFrom(2, 9, CodeCell(0, NotSetShows::CodeZero, 0))));
}

} // namespace q40
