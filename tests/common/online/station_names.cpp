/*
 * Replaces the program's sheet groups with one small sheet that reads table 104 into a grid and
 * writes the names back, and seeds the records it shows. Column 0 holds the port and ties both
 * directions together: the fill writes it and the save uses it as the key.
 */
#include "common/online/station_names.h"
#include "core/globals.h"
#include "core/port_lookup.h"
#include "sheet/group_registry.h"
#include "mmcapi/sheet_surface.h"

namespace q40::test {

namespace {

constexpr int kNameColumn = 2;
constexpr int kFirstPhonePort = 16;
constexpr int kDigitalPhone = 1;

void fillStationNames(SheetSurface& sheet, int, int tenant, int)
{
    GridModel& grid = sheet.grdForm();
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 104 ORDER BY port_no"));
    int r = grid.fixedRows();
    for (; !rs->eof(); rs->moveNext(), ++r) {
        // The grid grows by one row per record, so an empty table adds no rows below the headings.
        grid.setRows(r + 1);
        const int port = rs->field(0).toInt();
        grid.setTextMatrix(r, 0, QString::number(port));
        grid.setTextMatrix(r, 1, GetNumberOfPort(port, tenant));
        grid.setTextMatrix(r, kNameColumn, rs->field(1).toString());
    }
}

bool saveStationNames(SheetSurface& sheet, int, int, int)
{
    GridModel& grid = sheet.grdForm();
    // Every row below the headings is written back, edited or not, and the heading rows are
    // skipped.
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        gDbConfig->execute(QStringLiteral("UPDATE 104 SET name = ? WHERE port_no = ?"),
                           {grid.textMatrix(r, kNameColumn), grid.textMatrix(r, 0).toInt()});
    return true;
}

} // namespace

void UseStationNamesSheet()
{
    // Clearing has to come first, or the new group would be removed too.
    ClearSheetGroups();
    RegisterSheetGroup(SheetGroup::G100, {fillStationNames, saveStationNames});
}

void SeedStationNames(db::Database& system)
{
    for (int port = 1; port <= 8; ++port)
        system.execute(QStringLiteral("INSERT INTO 104 VALUES (?, ?)"), {port, QStringLiteral("Desk %1").arg(port)});
    for (int i = 0; i < 3; ++i) {
        system.execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, 1, 1, ?)"), {kFirstPhonePort + i, kDigitalPhone, i});
        system.execute(QStringLiteral("INSERT INTO 724 VALUES (?, NULL, ?, ?)"),
                       {kFirstPhonePort + i, QString::number(201 + i), QString::number(301 + i)});
    }
}

} // namespace q40::test
