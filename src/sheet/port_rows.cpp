/*
 * Builds the port list of a port-based sheet and the note on ports left out for the country.
 * CheckDeviceOfMmc has the table-724 records of the key's line type opened, cuts the grid back to
 * its fixed part and passes the records to the MMC's own lister or to ListNumberedPorts. The
 * listers here read the record set forward to its end and add one row or column per port they
 * accept. While a layout runs, gLeftOut points to its collector; the default lister fills it and
 * the note is made from it afterwards.
 */
#include "sheet/port_rows.h"
#include "core/card_lookup.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/number_runs.h"
#include "core/port_lookup.h"
#include "core/request_list.h"
#include "core/value_errors.h"
#include "data/field_positions.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "rules/line_type.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_layout.h"
#include <QDebug>
#include <exception>
#include <set>

namespace q40 {

namespace {

constexpr int kColumnWidth = 1600;          // a port column
constexpr int kAlignCentreCentre = 4;
constexpr int kTextPortsLeftOut = 9411;     // ports %1 not listed, cards %2 not used in the country

// Ports the general rule passed over only because the country does not use their cards.
struct PortsLeftOut {
    std::set<int> ports;
    std::set<int> cards;
};

// What the layout under way collects; null outside CheckDeviceOfMmc.
PortsLeftOut* gLeftOut = nullptr;

// Gives an empty note when no port was left out. A card without a name is listed by its number.
QString noteOf(const PortsLeftOut& leftOut)
{
    if (leftOut.ports.empty())
        return {};
    QStringList names;
    for (const int card : leftOut.cards) {
        const QString name = vb::Trim(GetCardName(card));
        names << (name.isEmpty() ? QString::number(card) : name);
    }
    // Both texts go in through one arg call, so a percent sign followed by a digit in a card name
    // is not taken for a place marker.
    return LoadTitleString(kTextPortsLeftOut).arg(NumberRuns(leftOut.ports), names.join(QStringLiteral(", ")));
}

int portOf(const db::Recordset& ports)
{
    return ports.field(F724::port_no).toInt();
}

// With `leftOut`, the ports that `listed` refuses are collected there when they would have been
// listed otherwise.
void listNumberedPorts(GridModel& grid, db::Recordset& ports, int tenant, const std::function<bool(int card)>& listed,
                       bool tallRows, PortsLeftOut* leftOut)
{
    for (; !ports.eof(); ports.moveNext()) {
        const int port = portOf(ports);
        const int card = GetCardOfPort(port);
        const bool allowed = listed(card);
        // Without a collector a refused port can be dropped at once. With one it must still pass
        // the tests on the partial selection and the station number, so that the note names just
        // the ports that the card rule alone kept off the sheet.
        if ((!allowed && !leftOut) || !IsInRequestList(port))
            continue;
        const QString number = StationNumberOfRecord(ports, tenant);
        if (number.isEmpty())
            continue;
        if (!allowed) {
            leftOut->ports.insert(port);
            leftOut->cards.insert(card);
            continue;
        }
        const int row = AppendPortRow(grid, QString::number(port), number);
        if (tallRows)
            grid.setRowHeight(row, kDataRowHeight);
    }
}

void layOutPortRows(GridModel& grid, int key, int tenant)
{
    auto ports = OpenPortsOfLineType(key);
    if (!ports) {
        grid.setRows(grid.fixedRows());
        return;
    }
    const MmcProcs* procs = FindMmc(key);
    // The grid shrinks in the direction in which it will grow again: to its fixed columns for an
    // MMC that lists columns, otherwise to its fixed rows. The listers append after what is left.
    grid.clear(ClearWhere::Scrollable, ClearWhat::Data);
    if (procs && procs->portColumns)
        grid.setCols(grid.fixedCols());
    else
        grid.setRows(grid.fixedRows());
    if (procs && procs->listPorts)
        procs->listPorts(grid, *ports, tenant);
    else
        ListNumberedPorts(grid, *ports, tenant);
}

} // namespace

int AppendPortRow(GridModel& grid, const QString& port, const QString& number)
{
    // The row must exist before its cells are written. With 3 rows the count becomes 4 and the new
    // row has index 3.
    grid.setRows(grid.rows() + 1);
    const int row = grid.rows() - 1;
    grid.setTextMatrix(row, 0, port);
    grid.setTextMatrix(row, 1, number);
    return row;
}

int AppendPortColumn(GridModel& grid, const QString& port, const QString& number)
{
    grid.setCols(grid.cols() + 1);
    const int col = grid.cols() - 1;
    grid.setTextMatrix(0, col, port);
    grid.setTextMatrix(1, col, number);
    return col;
}

void ListNumberedPorts(GridModel& grid, db::Recordset& ports, int tenant)
{
    // Outside CheckDeviceOfMmc gLeftOut is null, and ports on refused cards are then skipped
    // without being collected.
    listNumberedPorts(grid, ports, tenant, [](int card) { return !IsCardLeftOutByCountry(card); }, true, gLeftOut);
}

void ListNumberedPortsOnCards(GridModel& grid, db::Recordset& ports, int tenant, const std::function<bool(int card)>& listed)
{
    listNumberedPorts(grid, ports, tenant, listed, false, nullptr);
}

PortLister PortsOnCards(std::function<bool(int card)> listed)
{
    // The returned lister owns its copy of the test, so it can be kept in a description after this
    // call has ended.
    return [listed = std::move(listed)](GridModel& grid, db::Recordset& ports, int tenant) {
        ListNumberedPortsOnCards(grid, ports, tenant, listed);
    };
}

void ListNumberedPortColumns(GridModel& grid, db::Recordset& ports, int tenant)
{
    // Without records the grid keeps the height of row 0; the lines after the loop run even if
    // every record was skipped.
    if (ports.eof())
        return;
    for (; !ports.eof(); ports.moveNext()) {
        const int port = portOf(ports);
        if (!IsInRequestList(port))
            continue;
        const QString number = StationNumberOfRecord(ports, tenant);
        if (number.isEmpty())
            continue;
        const int col = AppendPortColumn(grid, QString::number(port), number);
        grid.setColAlignment(col, kAlignCentreCentre);
        grid.setColWidth(col, kColumnWidth);
    }
    // The minimum height goes to 0 first, so that it does not hold row 0 open when its own height
    // is set to 0.
    grid.setRowHeightMin(0);
    grid.setRowHeight(0, 0);
}

bool IsCardLeftOutByCountry(int card)
{
    return IsCardLeftOutInCountry(card, gCountryId);
}

std::unique_ptr<db::Recordset> OpenPortsOfLineType(int key)
{
    const auto codes = LookupLineType(key);
    if (!codes || codes->isEmpty() || !gDbConfig)
        return nullptr;
    // Each device code gets its own placeholder, bound in the same order. Three codes give "device
    // = ? or device = ? or device = ?"; the first stands outside the loop, which is why an empty
    // code list had to return earlier.
    QString sql = QStringLiteral("SELECT * FROM 724 WHERE device = ?");
    QVariantList bound{codes->first()};
    for (int i = 1; i < codes->size(); ++i) {
        sql += QStringLiteral(" or device = ?");
        bound << codes->at(i);
    }
    sql += QStringLiteral(" ORDER BY port_no");
    return gDbConfig->openRecordset(sql, bound);
}

QString StationNumberOfRecord(const db::Recordset& rs, int tenant)
{
    if (tenant != 0 && tenant != 1)
        throw IndexError(QStringLiteral("tenant index %1").arg(tenant));
    // The tenant is an offset from tenant1_no: 0 reads that field and 1 the one after it, so the
    // two must stay neighbours in F724. The check above keeps other values from reading an
    // unrelated field.
    const QVariant value = rs.field(F724::tenant1_no + tenant);
    return value.isNull() ? QString() : vb::Trim(value.toString());
}

void CheckDeviceOfMmc(int key, int tenant)
{
    SheetSurface* sheet = gActiveSheet;
    if (!sheet)
        return;
    // The collector lives on this call's stack, so gLeftOut has to be reset before the function
    // returns.
    PortsLeftOut leftOut;
    gLeftOut = &leftOut;
    try {
        layOutPortRows(sheet->grdForm(), key, tenant);
    } catch (const std::exception& e) {
        qWarning("The port rows of %d ended early: %s", key, e.what());
    }
    gLeftOut = nullptr;
    // The note is made even when the layout ended early, from what was collected until then.
    // Setting it on each run also replaces the note of an earlier layout.
    try {
        sheet->setPortsLeftOutNote(noteOf(leftOut));
    } catch (const std::exception& e) {
        qWarning("The note on the ports left out of %d was not made: %s", key, e.what());
    }
}

} // namespace q40
