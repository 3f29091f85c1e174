// Text sheets rewritten whole: the system texts (717, one record, one field per row), the text
// list of each tenant (718, a text and a station per entry) and the text table (719).
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/700/cells_700.h"
#include "mmc/700/group_700.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include <algorithm>
#include <map>

namespace q40 {

using namespace mmc700;

namespace {

// ---- MMC 717: grid row r shows field r - 1 of the one record; row 3 is hidden outside
// country 0, yet saved; a row without a field in the table (older versions) is hidden and not saved.

constexpr int kCountryRow = 3;

void fillSystemTexts(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool found = !table.eof();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        grid.setTextMatrix(row, 1, found && row - 1 < table.fieldCount() ? TextOf(table.field(F717::text0 + row - 1)) : QString());
    grid.setRowHeightMin(0);
    if (gCountryId != 0 && kCountryRow < grid.rows())
        grid.setRowHeight(kCountryRow, 0);
    // The table of a file older than V2.62 holds three texts: the rows beyond are not shown.
    for (int row = std::max(grid.fixedRows(), table.fieldCount() - F717::text0 + 1); row < grid.rows(); ++row)
        grid.setRowHeight(row, 0);
}

bool saveSystemTexts(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteRecords(context);
    AddRecord(context, [&](db::Recordset& record) {
        for (int row = grid.fixedRows(); row < grid.rows() && F717::text0 + row - 1 < record.fieldCount(); ++row)
            record.setField(F717::text0 + row - 1, vb::Trim(grid.textMatrix(row, 1)));
    });
    return true;
}

// ---- MMC 718: grid row r is entry r - 1: a text (Null when empty) and a station.

void fillTextList(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        const bool found =
            FindKeyedRecord(table, {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("entry_no"), row - 1}});
        grid.setTextMatrix(row, 1, found ? TextOf(table.field(F718::text)) : QString());
        grid.setTextMatrix(row, 2, found ? PortText(table.field(F718::port), context.tenant) : QString());
    }
}

bool saveTextList(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteRecords(context, QStringLiteral("tenant_no"), context.tenant);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        AddRecord(context, [&](db::Recordset& record) {
            const QString text = vb::Trim(grid.textMatrix(row, 1));
            record.setField(F718::entry_no, CellValue(grid.textMatrix(row, 0)) - 1);
            record.setField(F718::port, PortOfCell(grid.textMatrix(row, 2), context.tenant));
            record.setField(F718::text, text.isEmpty() ? QVariant() : QVariant(text));
            record.setField(F718::tenant_no, context.tenant);
        });
    }
    return true;
}

// ---- MMC 719: grid row FixedRows + n is text n, shown as n + 1. Field 1 is not on the sheet.

void fillTextTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int text = row - grid.fixedRows();
        grid.setTextMatrix(row, 0, QString::number(text + 1));
        const bool found = FindKeyedRecord(table, {{QStringLiteral("text_no"), text}});
        grid.setTextMatrix(row, 1, found ? TextOf(table.field(F719::text)) : QString());
    }
}

bool saveTextTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    // Field 1 is the system's, not the sheet's: a rewrite keeps what each text held.
    std::map<qint64, QVariant> kept;
    for (db::Recordset& table = context.table(); !table.eof(); table.moveNext())
        kept[table.field(F719::text_no).toLongLong()] = table.field(F719::attribute);
    DeleteRecords(context);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const qint64 text = CellValue(grid.textMatrix(row, 0)) - 1;
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F719::text_no, text);
            if (const auto old = kept.find(text); old != kept.end() && !old->second.isNull())
                record.setField(F719::attribute, old->second);
            record.setField(F719::text, vb::Trim(grid.textMatrix(row, 1)));
        });
    }
    return true;
}

} // namespace

void RegisterTextTableSheets()
{
    RegisterMmc(717, {.fill = fillSystemTexts, .save = saveSystemTexts, .printKeyIndex = 0});
    RegisterMmc(718, {.fill = fillTextList, .save = saveTextList, .printKeyIndex = 0, .rules = RulesOf718()});
    RegisterMmc(719, {.fill = fillTextTable, .save = saveTextTable, .printKeyIndex = 0});
}

} // namespace q40
