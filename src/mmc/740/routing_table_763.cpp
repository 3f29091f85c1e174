// MMC 763: the second least-cost routing table of a tenant, 200 entries. Ordinary entries are
// kept sorted by their code without gaps; the last entry, and from version 2.60 the one before
// it, are fixed entries holding only their second port.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/740/group_740.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

using mmc740::Cell;

namespace {

// Entry numbers count from 0 while the labels count from 1, so entry 198 is labelled 199 and entry
// 199 is labelled 200.
constexpr int kFixedEntryFrom260 = 198;
constexpr int kLastEntry = 199;
constexpr int kFixedLabelText198 = 8749;
constexpr int kFixedLabelText199 = 8750;
constexpr int kPort1NotSetText = 10002;
constexpr int kPort2NotSetText = 10003;
constexpr int kNotSetRoute = 255;

bool hasTwoFixedEntries()
{
    return gDbVersion >= 260;
}

// Decides in save763 which rows keep only their second port. Below version 260 entry 198 is an
// ordinary one with a code of its own.
bool isFixedEntry(int entry)
{
    return entry == kLastEntry || (hasTwoFixedEntries() && entry == kFixedEntryFrom260);
}

QString entryLabel(int entry)
{
    if (hasTwoFixedEntries() && entry == kFixedEntryFrom260)
        return QStringLiteral("199 (%1)").arg(LoadTitleString(kFixedLabelText198));
    if (hasTwoFixedEntries() && entry == kLastEntry)
        return QStringLiteral("200 (%1)").arg(LoadTitleString(kFixedLabelText199));
    return QString::number(entry + 1);
}

QString portText(const QVariant& port, int notSetText, int tenant)
{
    if (!port.isValid() || port.isNull() || port.toInt() == kNoPort)
        return LoadTitleString(notSetText);
    return GetNumberOfPort(port.toInt(), tenant);
}

// The reverse of portText: the cell must match the same title string exactly to give kNoPort.
// Other text, an empty cell included, goes to the number lookup, so both functions need the same
// text number for a column.
int portOfCell(const QString& cell, int notSetText, int tenant)
{
    if (cell == LoadTitleString(notSetText))
        return kNoPort;
    return GetPortOfNumber(cell, tenant);
}

void fill763(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto records = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 763 WHERE tenant_no = ?"), {context.tenant});
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int entry = row - grid.fixedRows();
        grid.setTextMatrix(row, 0, entryLabel(entry));
        records->findFirst(db::Criteria::eq(QStringLiteral("entry_no"), entry));
        // An entry without a record shows the list defaults in the port columns, whereas a record
        // holding kNoPort shows the "not set" titles through portText.
        if (records->noMatch()) {
            grid.setTextMatrix(row, 1, QString());
            grid.setTextMatrix(row, 2, QString());
            grid.setTextMatrix(row, 3, GetItemText(*context.itemDefault, 3));
            grid.setTextMatrix(row, 4, GetItemText(*context.itemDefault, 4));
            continue;
        }
        grid.setTextMatrix(row, 1, TextCellText(records->field(F763::code)));
        grid.setTextMatrix(row, 2, TextCellText(records->field(F763::text)));
        grid.setTextMatrix(row, 3, portText(records->field(F763::port1), kPort1NotSetText, context.tenant));
        grid.setTextMatrix(row, 4, portText(records->field(F763::port2), kPort2NotSetText, context.tenant));
    }
}

void addEntry(db::Recordset& table, int entry, int tenant, const QString& code, const QString& text, int port1, int port2)
{
    table.addNew();
    table.setField(F763::entry_no, entry);
    table.setField(F763::tenant_no, tenant);
    // Each record gets the same route value; the sheet has no column for it and fill763 does not
    // read it.
    table.setField(F763::route, kNotSetRoute);
    table.setField(F763::code, code);
    table.setField(F763::text, text);
    table.setField(F763::port1, port1);
    table.setField(F763::port2, port2);
    table.update();
}

bool save763(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int tenant = context.tenant;
    // Deleting comes first because sorting can give a code a new entry number; old records left in
    // place would stand beside the new ones.
    mmc740::DeleteRecordsOf(763, &tenant);
    // The fixed entries keep their rows and labels.
    const int lastOrdinaryRow = grid.rows() - (hasTwoFixedEntries() ? 3 : 2);
    // Sorting must come before the loop, which takes entry numbers from row positions. With 201
    // rows, one of them fixed, the last row sorted is 198 (entry 197) from version 260 and 199
    // (entry 198) before it, so the fixed entries stay at the end.
    SortGridByColumn(grid, grid.fixedRows(), lastOrdinaryRow, 1);
    db::Recordset& table = context.table();
    int ordinary = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int entry = row - grid.fixedRows();
        const int port2 = portOfCell(Cell(grid, row, 4), kPort2NotSetText, tenant);
        if (isFixedEntry(entry)) {
            // Code, text and first port are stored blank or unset here, whatever the cells of a
            // fixed row contain.
            addEntry(table, entry, tenant, QString(), QString(), kNoPort, port2);
            continue;
        }
        const QString code = Cell(grid, row, 1);
        // Skipped rows still use up their number, so the stored entries are free of gaps only if
        // the sort puts blank codes after the filled ones.
        if (code.isEmpty())
            continue;
        addEntry(table, entry, tenant, code, Cell(grid, row, 2), portOfCell(Cell(grid, row, 3), kPort1NotSetText, tenant),
                 port2);
        ++ordinary;
    }
    // With no code in the sheet, entry 0 is still written as an empty record, so the tenant keeps
    // one ordinary entry beside the fixed ones. The number is free, since the loop added no
    // ordinary entry.
    if (ordinary == 0)
        addEntry(table, 0, tenant, QString(), QString(), kNoPort, kNoPort);
    return true;
}

} // namespace

void RegisterRoutingTable_763()
{
    RegisterMmc(763, {.fill = fill763, .save = save763, .uploadSelection = UploadOrderedBy("entry_no"), .rules = RulesOf763()});
}

} // namespace q40
