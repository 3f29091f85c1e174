/*
 * Shows and saves the speed dials of one station at a time. The number picked in the group
 * selector is turned into a port; filling sizes the grid from that port's allotment and then looks
 * up a record for each row. Saving takes the list length from the grid's rows instead of reading
 * the allotment again, so it relies on the grid still having the rows that the fill gave it.
 */
#include "core/conversions.h"
#include "core/globals.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/100/editing_rules_100.h"
#include "mmc/100/group_100.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include "mmc/100/import_100.h"

// MMC 105: the speed-dial list of the station chosen in the group selector. The list has ten
// entries per block the station is allotted in MMC 606; a save rewrites the station's list.
namespace q40 {

namespace {

constexpr int kEntriesPerBlock = 10;
constexpr int kMaxGridRows = 32767;
// The import's caption of the field row of the station the speed dials belong to ("Station").
constexpr int kTextStationNumber = 8001;
enum Column { EntryCol = 0,
              DigitsCol = 1,
              StationCol = 2,
              NameCol = 3 };
// Positions in a table 105 record, kept apart from the grid columns above; the count has a field
// but no column.
enum Field { CountField = F105::entry_count,
             EntryField = F105::spd_no,
             DigitsField = F105::digits,
             StationField = F105::station,
             NameField = F105::name };

int stationPortOfGroup(MmcContext& context)
{
    return GetPortOfNumber(context.sheet.cboGroup().list(context.group).trimmed(), context.tenant);
}

// The station's entries: ten per allotted block; none when it has no 606 record or its count
// is not set (Null, -1 or 0).
int allottedEntries(int port)
{
    // Without an open configuration database the list has no entries, and the grid keeps only its
    // heading rows.
    if (!gDbConfig)
        return 0;
    auto blocks = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 606 WHERE port_no = ?"), {port});
    if (blocks->eof())
        return 0;
    const QVariant count = blocks->field(F606::blocks);
    if (count.isNull() || count.toInt() == -1 || count.toInt() == 0)
        return 0;
    return kEntriesPerBlock * ToUnsigned16(count.toInt());
}

void fillSpeedDial(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int port = stationPortOfGroup(context);
    const int entries = allottedEntries(port);
    // The limit includes the heading rows and is tested before the grid is resized. With one
    // heading row, 3276 blocks need 32761 rows and pass, while 3277 need 32771 and throw.
    if (grid.fixedRows() + entries > kMaxGridRows)
        throw db::DbError(db::DbErrorCode::Overflow, QStringLiteral("too many speed-dial entries"));
    grid.setRows(grid.fixedRows() + entries);
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int entry = row - grid.fixedRows();
        grid.setTextMatrix(row, EntryCol, QString::number(entry));
        // The row decides the entry and the record is looked up for it, so the order of the table
        // does not matter. An entry without a record gets blank cells, which also clears texts
        // left from the station shown before.
        table.findFirst(db::Criteria::eq(QStringLiteral("port_no"), port) && db::Criteria::eq(QStringLiteral("spd_no"), entry));
        const bool found = !table.noMatch();
        grid.setTextMatrix(row, DigitsCol, found ? TextCellText(table.field(DigitsField)) : QString());
        grid.setTextMatrix(row, StationCol, found ? StationCellText(table.field(StationField), context.tenant) : QString());
        grid.setTextMatrix(row, NameCol, found ? TextCellText(table.field(NameField)) : QString());
    }
}

bool saveSpeedDial(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int entries = grid.rows() - grid.fixedRows();
    RewritePortList(context, stationPortOfGroup(context), [&](int row, db::Recordset& record) {
        // Every record written carries the length of the whole list, the same meaning the import
        // gives this field.
        record.setField(CountField, entries);
        record.setField(EntryField, static_cast<int>(vb::Val(grid.textMatrix(row, EntryCol))));
        record.setField(DigitsField, TextCellValue(grid.textMatrix(row, DigitsCol)));
        // The cell shows a station number but the record holds a port, so the tenant is needed to
        // convert in both directions.
        record.setField(StationField, StationCellPort(grid.textMatrix(row, StationCol), context.tenant));
        record.setField(NameField, TextCellValue(grid.textMatrix(row, NameCol)));
    });
    return true;
}

} // namespace

void RegisterSpeedDialSheet()
{
    // The import captions follow the cell order that ImportSpeedDials reads: cell 1 is the station
    // number, and cells 2 to 5 are grid columns 0 to 3. Reordering the columns or captions means
    // changing the cell numbers there too.
    RegisterMmc(105, {.fill = fillSpeedDial,
                      .save = saveSpeedDial,
                      .layOut = [](SheetSurface& sheet, int mmc, int tenant) { AddStationEntries(sheet, mmc, tenant); },
                      .findsTypedEntry = true,
                      .printKeyIndex = 0,
                      .workbookImport = MmcImport{.captions = {-kTextStationNumber, 0, 1, 2, 3}, .required = {1, 2, 5}, .write = import::ImportSpeedDials},
                      .rules = RulesOf105()});
}

} // namespace q40
