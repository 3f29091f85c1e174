// MMC 410, 413, 417-419, 421 and 422: per-port trunk settings, options and numbers.
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/400/editing_rules_400.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"

namespace q40 {

namespace {

constexpr int kFlashModeVersion = 264;   // MMC 419 keeps its flash mode from V2.64 on

// MMC 419: a field not set shows the DEFAULT text (code 0), which stores "not set" again.
FieldCell flashNumber(int shownOffset)
{
    FieldCell cell = NumberCell(shownOffset, ShowsListText(0));
    cell.notSetTextEmpties = true;
    return cell;
}

// MMC 419: the flash time and count are shown one higher than stored; the delay as stored.
std::vector<FieldCell> flashColumns()
{
    const FieldCell fromOne = flashNumber(1);
    return {
        At(2, F419::flash_time, fromOne),
        At(3, F419::flash_count, fromOne),
        At(4, F419::delay, flashNumber(0)),
        UsedFrom(kFlashModeVersion, At(5, F419::flash_mode, CodeCell(0, 0))),
    };
}

} // namespace

void RegisterTrunkSettingSheets()
{
    const FieldCell release = CodeCell(0);
    RegisterMmc(410, TrunkPortSheet([release](const GridModel& grid) { return EveryValueColumn(grid, release); }));
    const FieldCell callerId = CodeCell(0, {}, ShowsColumnDefault());
    RegisterMmc(413, TrunkPortSheet([callerId](const GridModel& grid) { return EveryValueColumn(grid, callerId); }));
    // 417 and 418 show field 2 in column 2 and field 1 in column 3.
    const FieldCell crossed = CodeCell(0, 0);
    RegisterMmc(417, TrunkPortSheet({At(2, F417::toll_class, crossed), At(3, F417::override_class, crossed)}));
    RegisterMmc(418, TrunkPortSheet({At(2, F418::queue_mode, crossed), At(3, F418::callback, crossed)}));
    RegisterMmc(419, WithRules(TrunkPortSheet(flashColumns()), RulesOf419()));
    RegisterMmc(421, TrunkPortSheet(ColumnsFrom(2, 7, NumberCell(1, ShowsLiteral(QStringLiteral("1")), 0))));
    RegisterMmc(422, TrunkPortSheet(ColumnsFrom(2, 9, CodeCell(0, 0))));
}

} // namespace q40
