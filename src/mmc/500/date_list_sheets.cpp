// Lists of dates saved without gaps: the holidays of each tenant (512), with the tenant's
// holiday group shown in the group selector, and the special periods of the system (515).
// A save writes the complete entries from entry 0 in the sheet's order, then one empty entry
// for each row left over.
#include "data/field_positions.h"
#include "mmc/500/cells_500.h"
#include "mmc/500/group_500.h"
#include "mmc/500/records_500.h"
#include "mmc/common/list_rewrites.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/500/report_512.h"
#include "sheet/exception_lists.h"

namespace q40 {

using namespace mmc500;

namespace {

// One blank cell makes the whole row incomplete, and the save then leaves the row out. Only
// emptiness is tested, not whether the values form a date.
bool allFilled(const GridModel& grid, int row, int firstCol, int lastCol)
{
    for (int col = firstCol; col <= lastCol; ++col) {
        if (IsEmptyCell(grid.textMatrix(row, col)))
            return false;
    }
    return true;
}

// ---- MMC 512: entries 0-59 (month, day) per tenant; entry 200 holds the holiday group.

constexpr int kGroupEntry = 200;

// The group shares the table and the keys of the dates. Its entry number 200 lies outside 0 to 59,
// so it cannot meet a date.
RecordKeys holidayKeys(MmcContext& context, int entry)
{
    return {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("entry_no"), entry}};
}

void fillHolidays(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        // Column 0 counts from 1 but entries count from 0: the row labelled 1 shows entry 0.
        const bool found = FindKeyedRecord(table, holidayKeys(context, row - 1));
        // Column 1 reads the month and column 2 the field right after it, so the day must follow
        // the month in the table.
        for (const int col : {1, 2})
            grid.setTextMatrix(row, col, found ? ByteCellText(table.field(F512::month + col - 1)) : QString());
    }
    // The search has to come first: it places the table on entry 200, whose month field is then
    // read. The group is stored one lower than shown, so 2 shows as "3"; a missing or unset entry
    // shows "1".
    const bool hasGroup = FindKeyedRecord(table, holidayKeys(context, kGroupEntry)) && IsByteFieldSet(table.field(F512::month));
    context.sheet.cboGroup().setText(hasGroup ? QString::number(table.field(F512::month).toInt() + 1) : QStringLiteral("1"));
}

bool saveHolidays(MmcContext& context)
{
    GridModel& grid = context.grid();
    // The result is the number of complete rows written, and so also the first free entry number.
    // With rows 1, 2 and 4 complete, they become entries 0, 1 and 2, and the result is 3.
    const int written = RewriteCompactingList(
        context, {
                     QStringLiteral("entry_no"),
                     [&](int row) { return allFilled(grid, row, 1, 2); },
                     [&](int row, db::Recordset& record) {
                         record.setField(F512::month, CellNumber(grid.textMatrix(row, 1)));
                         record.setField(F512::day, CellNumber(grid.textMatrix(row, 2)));
                     },
                     {},
                     QStringLiteral("tenant_no"),
                     context.tenant,
                     {},
                 });
    db::Recordset& table = context.table();
    // The day is 255 in both uses: a left-over entry has no date at all, and the group entry
    // carries its value in the month field alone.
    auto addEntry = [&](int entry, const QVariant& month) {
        table.addNew();
        table.setField(F512::tenant_no, context.tenant);
        table.setField(F512::entry_no, entry);
        table.setField(F512::month, month);
        table.setField(F512::day, kByteNotSet);
        table.update();
    };
    // Continues where the compacted list ended. With 61 grid rows and 3 written, entries 3 to 59
    // are added as empty.
    for (int entry = written; entry < grid.rows() - 1; ++entry)
        addEntry(entry, kByteNotSet);
    // Takes off the one that the fill adds, so a group shown as "3" is stored as 2.
    addEntry(kGroupEntry, CellNumber(context.sheet.cboGroup().text()) - 1);
    return true;
}

// ---- MMC 515: entries 0-19 of a year (less 2000) and two dates in it.

constexpr int kYearBase = 2000;
constexpr int kYearCol = 1;
constexpr int kLastCol = 5;

// Column c shows field c: the year, then the start and the end of the period.
int fieldOfColumn(int col)
{
    // Column 1 is the year and columns 2 to 5 are the four fields after it, so the table must keep
    // them in this order.
    return F515::year + (col - kYearCol);
}

void fillSpecialDates(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // The label equals the entry number here, starting at 0, whereas the holiday sheet starts
        // its labels at 1.
        grid.setTextMatrix(row, 0, QString::number(row - 1));
        const bool found = FindKeyedRecord(table, {{QStringLiteral("entry"), row - grid.fixedRows()}});
        for (int col = kYearCol; col <= kLastCol; ++col) {
            const QVariant stored = found ? table.field(fieldOfColumn(col)) : QVariant();
            QString text;
            // The test looks at the stored byte, before 2000 is added: 24 shows as 2024, while 255
            // leaves the cell empty instead of showing 2255.
            if (IsByteFieldSet(stored))
                text = QString::number(stored.toInt() + (col == kYearCol ? kYearBase : 0));
            grid.setTextMatrix(row, col, text);
        }
    }
}

bool saveSpecialDates(MmcContext& context)
{
    GridModel& grid = context.grid();
    // The list belongs to the whole system, so no tenant field or value is passed on to narrow the
    // rewrite, unlike the holidays.
    const int written = RewriteCompactingList(
        context, {
                     QStringLiteral("entry"),
                     [&](int row) { return allFilled(grid, row, kYearCol, kLastCol); },
                     [&](int row, db::Recordset& record) {
                         for (int col = kYearCol; col <= kLastCol; ++col) {
                             // A year before 2000 does not fit its field: the save fails.
                             const qint64 number = CellNumber(grid.textMatrix(row, col));
                             // Only the year is shifted: 2024 is stored as 24, and the other four
                             // columns go in as typed.
                             record.setField(fieldOfColumn(col), col == kYearCol ? number - kYearBase : number);
                         }
                     },
                     {},
                     {},
                     {},
                     {},
                 });
    db::Recordset& table = context.table();
    for (int entry = written; entry < grid.rows() - grid.fixedRows(); ++entry) {
        table.addNew();
        table.setField(F515::entry, entry);
        // The year gets the plain 255 too, without the shift by 2000, so that the fill takes it as
        // not set.
        for (int col = kYearCol; col <= kLastCol; ++col)
            table.setField(fieldOfColumn(col), kByteNotSet);
        table.update();
    }
    return true;
}

} // namespace

void RegisterDateListSheets()
{
    // The group selector is part of this sheet's data: its fill and save show and store entry 200
    // through it. MMC 515 does not touch the selector.
    RegisterMmc(512, {.fill = fillHolidays,
                      .save = saveHolidays,
                      .layOut = NumberEntries(1, 6),
                      .groupChoice = GroupChoice::Value,
                      .printKeyIndex = 0,
                      .report = MmcReport{.menu = ReportMenu::Table, .number = 9, .menuText = "&Holiday Schedule", .write = reports::ReportOfMmc_512},
                      .rules = RulesOf512And513()});
    RegisterMmc(515, {.fill = fillSpecialDates, .save = saveSpecialDates, .printKeyIndex = 0});
}

} // namespace q40
