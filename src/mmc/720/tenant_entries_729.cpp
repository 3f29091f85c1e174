// MMC 729 (rates of 16-bit words), 734 (tables of small numbers) and 730 (a sorted list of
// texts with a number): numbered entries of a tenant, one per row. 729 and 734 are written by
// keyed edit, every row; 730 is rewritten sorted by its text and without gaps.
#include "core/applicability.h"
#include "core/conversions.h"
#include "core/open_database.h"
#include "core/rounding.h"
#include "data/field_positions.h"
#include "mmc/720/after_edit_720.h"
#include "mmc/720/group_720.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/keyed_record.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

namespace {

// Fills and saves numbered entries that belong to one tenant; the MMC number doubles as the table
// name. MMC 729 and 734 share one fill and one save, which branch on context.mmc for the key name
// and the value format and otherwise rely on both tables having the same field positions. MMC 730
// has its own pair: its save deletes the tenant's records, sorts the grid and numbers the
// remaining texts anew. Entry numbers are stored from 0 and shown from 1 in all three.
std::unique_ptr<db::Recordset> openTenantRecords(int mmc, int tenant)
{
    return ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM ") + QString::number(mmc) + QStringLiteral(" WHERE tenant_no = ?"),
                                          {tenant});
}

// 729 and 734 lead with the tenant and the entry (rate, table_no), then a run of values, one
// a column from column 1.
static_assert(F729::tenant_no == F734::tenant_no && F729::rate == F734::table_no && F729::word2 == F734::value2 && F729::word9 == F734::value9);

// Column 1 gives word2, column 2 the field after it. This needs the value fields to lie next to
// each other in the order of the columns.
int fieldOfColumn(int col)
{
    return F729::word2 + (col - 1);
}

// Rows of 729 and 734: row r is entry r - 2 (two title rows).
QString entryField(int mmc)
{
    // Records are searched by field name, and here the two tables differ, although the field has
    // the same position in both.
    return mmc == 729 ? QStringLiteral("rate") : QStringLiteral("table_no");
}

QString valueText(int mmc, const QVariant& stored)
{
    // -1 means blank and is tested before the conversion, which would turn it into 65535. Other
    // negative values are large words: -2 shows as 65534.
    if (mmc == 729)
        return stored.isNull() || stored.toInt() == -1 ? QString() : QString::number(ToUnsigned16(stored.toInt()));
    return IsByteNotSet(stored) ? QString() : QString::number(stored.toInt() + 1);
}

void fillEntryTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto records = openTenantRecords(context.mmc, context.tenant);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // The first row below the two titles is row 2: it shows 1 and holds entry 0.
        grid.setTextMatrix(row, 0, QString::number(row - 1));
        records->findFirst(db::Criteria::eq(entryField(context.mmc), row - 2));
        const bool found = !records->noMatch();
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            // A column beyond the last field of the record is left blank instead of reading a
            // field that does not exist.
            if (found)
                grid.setTextMatrix(row, col, fieldOfColumn(col) < records->fieldCount() ? valueText(context.mmc, records->field(fieldOfColumn(col))) : QString());
            else if (context.mmc == 734 && col == grid.fixedCols())
                grid.setTextMatrix(row, col, QString::number(row - 1));   // the table's own number
            else
                grid.setTextMatrix(row, col, QString());
        }
    }
}

// What a cell stores: 729 a word (0-65535, stored signed, blank -1), 734 a byte from 1 (blank
// 255). A value the field cannot hold refuses the save before anything is written.
QVariant storedValue(MmcContext& context, int row, int col)
{
    const QString text = vb::Trim(context.grid().textMatrix(row, col));
    const QString cell = CellName(context.grid(), row, col);
    if (context.mmc == 729) {
        if (text.isEmpty())
            return -1;
        // Rounds before the range check, halves going to the even number: 2.5 becomes 2 and 3.5
        // becomes 4. A word above 32767 is stored negative, 40000 as -25536.
        return UnsignedWordOrRefuse(static_cast<long long>(roundHalfEven(vb::Val(text))), cell);
    }
    if (text.isEmpty())
        return 255;
    // Val gives 0 for text that does not start with a number, so such text ends at -1 and is
    // refused just like a typed 0.
    const int value = int(vb::Val(text)) - 1;
    if (value < 0 || value > 255)
        RefuseCell(cell, text);
    return value;
}

bool saveEntryTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const QString entry = entryField(context.mmc);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // Blank rows are written as well, with -1 or 255 in their fields, so that cleared cells
        // replace what was stored before.
        EditOrAddRecord(
            table, FindKeyedRecord(table, {{QStringLiteral("tenant_no"), context.tenant}, {entry, row - 2}}),
            [&](db::Recordset& record) {
                // The F729 positions also serve 734; the static_assert above stops the build if
                // the two layouts drift apart.
                record.setField(F729::tenant_no, context.tenant);
                record.setField(F729::rate, row - 2);
            },
            [&](db::Recordset& record) {
                // Has the same field limit as the fill, so a column the fill leaves blank for lack
                // of a field is not written either.
                for (int col = grid.fixedCols(); col < grid.cols() && fieldOfColumn(col) < record.fieldCount(); ++col)
                    record.setField(fieldOfColumn(col), storedValue(context, row, col));
            });
    }
    return true;
}

// MMC 730: column 1 a text, column 2 a number from 1.
void fillTextList(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto records = openTenantRecords(730, context.tenant);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // Row 1 shows 1 and holds entry 0, so the offset here is one, not two as in 729 and 734.
        grid.setTextMatrix(row, 0, QString::number(row));
        records->findFirst(db::Criteria::eq(QStringLiteral("entry_no"), row - 1));
        if (records->noMatch()) {
            // A missing record and an empty one differ: without a record the row shows the default
            // texts, while a record with a blank text, handled below, leaves both cells empty.
            for (int col = grid.fixedCols(); col < grid.cols(); ++col)
                grid.setTextMatrix(row, col, GetItemText(*context.itemDefault, col));
            continue;
        }
        const QVariant text = records->field(F730::text);
        if (text.isNull() || vb::Trim(text.toString()).isEmpty()) {
            grid.setTextMatrix(row, 1, QString());
            grid.setTextMatrix(row, 2, QString());
            continue;
        }
        grid.setTextMatrix(row, 1, text.toString());
        grid.setTextMatrix(row, 2, IsByteNotSet(records->field(F730::value)) ? QString() : QString::number(records->field(F730::value).toInt() + 1));
    }
}

bool saveTextList(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Database& config = ConfigDatabase();
    // The old records go first because the rows are only added, never looked up; otherwise each
    // save would add the list a second time.
    config.execute(QStringLiteral("DELETE * FROM 730 WHERE tenant_no = ?"), {context.tenant});
    // Reorders the rows of the grid itself, and must run before the loop since entry numbers
    // follow the row order.
    SortGridByColumn(grid, grid.fixedRows(), grid.rows() - 1, 1);
    auto records = openTenantRecords(730, context.tenant);
    // Counts only the rows that are kept: the texts B, blank and A become entry 0 for A and entry
    // 1 for B.
    int entry = 0;
    const auto add = [&](const QString& text, int value) {
        records->addNew();
        records->setField(F730::entry_no, entry);
        records->setField(F730::tenant_no, context.tenant);
        records->setField(F730::text, text);
        records->setField(F730::value, value);
        records->update();
    };
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QString text = vb::Trim(grid.textMatrix(row, 1));
        if (text.isEmpty())
            continue;
        const QString number = vb::Trim(grid.textMatrix(row, 2));
        // A text without a number is stored with 0, which the next fill shows as 1.
        int value = 0;
        if (!number.isEmpty()) {
            value = int(vb::Val(number)) - 1;
            if (value < 0 || value > 255)
                RefuseCell(CellName(grid, row, 2), number);
        }
        add(text, value);
        ++entry;
    }
    // Without any record the next fill would put the default texts in the first row. An empty
    // entry 0 makes that row come back blank.
    if (entry == 0)
        add(QString(), 255);   // the placeholder of an emptied list
    return true;
}

} // namespace

void RegisterTenantEntries_729()
{
    // 729 and 734 register the same two functions, which tell the tables apart by context.mmc.
    RegisterMmc(729, {.fill = fillEntryTable, .save = saveEntryTable, .printKeyIndex = 0});
    RegisterMmc(734, {.fill = fillEntryTable, .save = saveEntryTable, .printKeyIndex = 0, .rules = RulesOf734()});
    // The upload goes by entry_no, which the save assigned in sorted order, so the records are
    // sent sorted by their text.
    RegisterMmc(730, {.fill = fillTextList, .save = saveTextList, .printKeyIndex = 0, .uploadSelection = UploadOrderedBy("entry_no"), .rules = RulesOf730()});
}

} // namespace q40
