// MMC 219, the time plan of a tenant: one data row (below three title rows) with the mode in
// column 0, a time of day in columns 1 and 2 (hours, minutes), a two-digit interval in column 3
// and three time ranges in columns 4 to 15 (start hours, minutes, end hours, minutes).
#include "data/field_positions.h"
#include "mmc/200/editing_rules_200.h"
#include "mmc/200/group_200.h"
#include "mmc/200/time_plan.h"
#include "mmc/common/list_rewrites.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/tenant_record.h"
#include "platform/vb/runtime.h"
#include "mmcapi/mmc_registry.h"

namespace q40 {

namespace {

constexpr int kModeCol = 0;
constexpr int kIntervalCol = 3;
constexpr int kModeField = F219::plan_mode;
constexpr int kIntervalField = F219::interval;

// The time fields and the column of the hours of each: field 2 in columns 1 and 2, fields 4
// to 9 in columns 2k - 4 and 2k - 3.
struct TimeCells {
    int field;
    int hourCol;
};
constexpr TimeCells kTimes[] = {{F219::fixed_time, 1}, {F219::range1_start, 4}, {F219::range1_end, 6}, {F219::range2_start, 8}, {F219::range2_end, 10}, {F219::range3_start, 12}, {F219::range3_end, 14}};

QString storedText(const QVariant& value)
{
    return value.isNull() ? QString() : vb::Trim(value.toString());
}

void fill219(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int row = grid.fixedRows();
    db::Recordset& table = context.table();
    const bool found = FindTenantRecord(table, context.tenant);
    grid.setTextMatrix(row, kModeCol, OptionText(context, found ? table.field(kModeField) : QVariant(), 0));
    grid.setTextMatrix(row, kIntervalCol, found ? storedText(table.field(kIntervalField)) : QString());
    for (const TimeCells& time : kTimes) {
        const TimeOfDay shown = found ? SplitStoredTime(storedText(table.field(time.field))) : TimeOfDay{};
        grid.setTextMatrix(row, time.hourCol, shown.hours);
        grid.setTextMatrix(row, time.hourCol + 1, shown.minutes);
    }
}

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The tenant's record is written anew: deleted and added in the save's transaction.
bool save219(MmcContext& context)
{
    const GridModel& grid = context.grid();
    const int dataRow = grid.fixedRows();
    const auto cell = [&](int col) { return vb::Trim(grid.textMatrix(dataRow, col)); };
    RewriteShownKeys(
        context, QStringLiteral("tenant_no"),
        [&](int row) { return row == dataRow ? QVariant(context.tenant) : QVariant(); },
        [&](int, db::Recordset& record) {
            record.setField(kModeField, OptionCode(context, cell(kModeCol), 0, 0));
            record.setField(kIntervalField, textOrNull(TwoCharacterValue(cell(kIntervalCol))));
            for (const TimeCells& time : kTimes)
                record.setField(time.field, textOrNull(JoinTime(cell(time.hourCol), cell(time.hourCol + 1))));
        });
    return true;
}

} // namespace

void RegisterTimePlanSheet_200()
{
    RegisterMmc(219, {.fill = fill219, .save = save219, .rules = RulesOf219()});
}

} // namespace q40
