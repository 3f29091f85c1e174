#include "core/open_database.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/100/editing_rules_100.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"
#include "mmc/100/group_100.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

namespace {

// The port of the station chosen in the group selector; -1 when it names none of the tenant.
int stationOfGroup(MmcContext& c)
{
    ComboModel& stations = c.sheet.cboGroup();
    if (c.group < 0 || c.group >= stations.listCount())
        return kNoPort;
    return GetPortOfNumber(stations.list(c.group).trimmed(), c.tenant);
}

// Moves the table to the station's entry; false when it has none.
bool findEntry(db::Recordset& table, const QString& entryField, int port, int entry)
{
    table.findFirst(db::Criteria::eq(QStringLiteral("port_no"), port) && db::Criteria::eq(entryField, entry));
    return !table.noMatch();
}

// A list sheet shows one row per entry of the layout; the entry number k counts from the first
// data row. MMC 117 numbers its rows from 1, MMC 118 from 0.
struct ListSheet {
    QString entryField;
    int firstShownNumber;
};

const ListSheet kList117{QStringLiteral("msg_no"), 1};
// The tables whose ports of status 1 the group selectors list.
constexpr int kStatusTable117 = 611;
constexpr int kStatusTable118 = 612;
const ListSheet kList118{QStringLiteral("grp_no"), 0};

// Both lists keep the entry number in field 1 and column k in field k + 2.
constexpr int kEntryField = F117::msg_no;
constexpr int kFirstColField = F117::text;
static_assert(kEntryField == F118::grp_no && kFirstColField == F118::text1);

// Odd columns hold texts, even columns stations (MMC 118 only has them).
bool isStationCol(int mmc, int col)
{
    return mmc == 118 && col % 2 == 0;
}

int lastListCol(MmcContext& c)
{
    return c.mmc == 117 ? std::min(1, c.grid().cols() - 1) : std::min(9, c.grid().cols() - 1);
}

void fillList(MmcContext& c, const ListSheet& list)
{
    GridModel& grid = c.grid();
    const int port = stationOfGroup(c);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int entry = row - grid.fixedRows();
        grid.setTextMatrix(row, 0, QString::number(entry + list.firstShownNumber));
        const bool found = port != kNoPort && findEntry(c.table(), list.entryField, port, entry);
        for (int col = 1; col <= lastListCol(c); ++col) {
            const QVariant stored = found ? c.table().field(kFirstColField + col - 1) : QVariant();
            grid.setTextMatrix(row, col, isStationCol(c.mmc, col) ? StationCellText(stored, c.tenant) : TextCellText(stored));
        }
    }
}

bool saveList(MmcContext& c)
{
    GridModel& grid = c.grid();
    RewritePortList(c, stationOfGroup(c), [&](int row, db::Recordset& record) {
        record.setField(kEntryField, row - grid.fixedRows());
        for (int col = 1; col <= lastListCol(c); ++col) {
            const QString cell = grid.textMatrix(row, col);
            record.setField(kFirstColField + col - 1, isStationCol(c.mmc, col) ? QVariant(StationCellPort(cell, c.tenant))
                                                                               : QVariant(TextCellValue(cell)));
        }
    });
    return true;
}

// Empty without a station to choose, as without rows.
// The status tables (611, 612) share one layout.
static_assert(F611::port_no == F612::port_no);

// The station numbers, in text order, of the ports whose status is 1 in the status table.
void addStatusPortEntries(SheetSurface& sheet, int statusTable, int tenant)
{
    auto rs = ConfigDatabase().openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE status = 1 ORDER BY port_no").arg(statusTable));
    for (; !rs->eof(); rs->moveNext()) {
        const QString number = GetNumberOfPort(rs->field(F611::port_no).toInt(), tenant);
        if (!vb::Trim(number).isEmpty())
            sheet.cboSort().addItem(number);
    }
    for (int i = 0; i < sheet.cboSort().listCount(); ++i)
        sheet.cboGroup().addItem(sheet.cboSort().list(i));
}

bool isEmptyList(SheetSurface& sheet)
{
    return sheet.cboGroup().listCount() == 0 || !HasScrollableRows(sheet);
}

} // namespace

void RegisterStationListSheets()
{
    RegisterMmc(117, {.fill = [](MmcContext& c) { fillList(c, kList117); },
                      .save = saveList,
                      .layOut = [](SheetSurface& sheet, int, int tenant) { addStatusPortEntries(sheet, kStatusTable117, tenant); },
                      .isEmpty = isEmptyList,
                      .printKeyIndex = 0,
                      .hint = 9403});
    RegisterMmc(118, {.fill = [](MmcContext& c) { fillList(c, kList118); },
                      .save = saveList,
                      .layOut = [](SheetSurface& sheet, int, int tenant) { addStatusPortEntries(sheet, kStatusTable118, tenant); },
                      .isEmpty = isEmptyList,
                      .printKeyIndex = 0,
                      .hint = 9404,
                      .rules = RulesOf118()});
}

} // namespace q40
