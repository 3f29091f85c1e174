// The tenant settings pages (716): the group selector's page shapes the grid itself. Page 0 an
// option, page 1 sixteen short texts with an option each, page 2 four texts, page 3 a number
// per station (one row per station port).
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/700/cells_700.h"
#include "mmc/700/group_700.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include "sheet/port_rows.h"
#include <vector>

namespace q40 {

using namespace mmc700;

namespace {

constexpr int kOptionBase = 10;
constexpr int kEntryOptionBase = 20;
constexpr int kNoneText = 10000;
constexpr int kCentred = 4;

// The grid of a page: its shape, column widths and the language texts of its fixed cells.
struct FixedText {
    int row, col, text;
};
// widths needs at least cols entries, because shapeGrid indexes it by column without a check. A
// width of 0 keeps a column in the grid but out of sight.
struct PageShape {
    int rows, cols, fixedCols;
    std::vector<int> widths;
    std::vector<FixedText> texts;
};

// The page number is the index into the table, so the order of the shapes matters. A new page
// needs both a shape and a higher limit in the return line; numbers outside 0 to 3 give null.
const PageShape* shapeOf(int page)
{
    static const PageShape shapes[] = {
        {2, 2, 1, {1500, 1500}, {{0, 0, 8289}, {0, 1, 8534}, {1, 0, 9248}}},
        {17, 3, 1, {1100, 1100, 1100}, {{0, 0, 9249}, {0, 1, 8154}, {0, 2, 8684}}},
        {5, 2, 1, {1100, 1500}, {{0, 0, 9249}, {0, 1, 8154}}},
        {1, 3, 2, {0, 1100, 1100}, {{0, 1, 9000}, {0, 2, 8685}}},
    };
    return page >= 0 && page < 4 ? &shapes[page] : nullptr;
}

void shapeGrid(GridModel& grid, const PageShape& shape)
{
    // The size is set before the texts, so that the cells written at the end already exist.
    grid.setRows(shape.rows);
    grid.setCols(shape.cols);
    grid.setFixedRows(1);
    grid.setFixedCols(shape.fixedCols);
    for (int col = 0; col < shape.cols; ++col) {
        grid.setColWidth(col, shape.widths[std::size_t(col)]);
        grid.setColAlignment(col, kCentred);
    }
    for (const FixedText& t : shape.texts)
        grid.setTextMatrix(t.row, t.col, LoadTitleString(t.text));
}

RecordKeys tenantKey(MmcContext& context) { return {{QStringLiteral("tenant_no"), context.tenant}}; }

void fillSettingsPage(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int page = context.group;
    // The query narrows by page but not by tenant, which is why the searches below carry the
    // tenant in their key.
    auto table = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 716 WHERE item_no = ?"), {page});
    const PageShape* shape = shapeOf(page);
    // An unknown page is left with a single row, and nothing is looked up for it.
    if (!shape) {
        grid.setRows(1);
        return;
    }
    shapeGrid(grid, *shape);
    db::Recordset& items = *context.itemSelect;
    switch (page) {
    case 0: {
        const bool found = FindKeyedRecord(*table, tenantKey(context));
        // Without a record a null value is passed on, so CodeText decides what an unset option
        // looks like.
        grid.setTextMatrix(1, 1, CodeText(context, found ? table->field(F716::entry_data) : QVariant(), kOptionBase));
        break;
    }
    case 1:
    case 2:
        for (int row = 1; row < grid.rows(); ++row) {
            grid.setTextMatrix(row, 0, QString::number(row));
            // On pages 1 and 2 entry_data is the position of the text, counted from 0: row 5 looks
            // for entry 4. On pages 0 and 3 the same field holds the setting itself.
            const bool found = FindKeyedRecord(*table, {{QStringLiteral("tenant_no"), context.tenant},
                                                        {QStringLiteral("entry_data"), row - 1}});
            grid.setTextMatrix(row, 1, found ? TextOf(table->field(F716::text)) : QString());
            if (page == 1)
                grid.setTextMatrix(row, 2, found ? CodeText(context, table->field(F716::option), kEntryOptionBase) : GetItemText(items, kEntryOptionBase));
        }
        break;
    case 3:
        // The shape gives page 3 only its heading row. The loop below depends on this call for the
        // station rows, with the port in column 0.
        CheckDeviceOfMmc(716, context.tenant);
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            const bool found = FindKeyedRecord(*table, {{QStringLiteral("tenant_no"), context.tenant},
                                                        {QStringLiteral("port_no"), CellValue(grid.textMatrix(row, 0))}});
            grid.setTextMatrix(row, 2, found ? PlusOneText(table->field(F716::entry_data)) : QString());
        }
        // With no station rows the selection would run from row 1 back to row 0, so sorting is
        // skipped. Otherwise the rows are ordered by column 1, the first visible one.
        if (grid.rows() > grid.fixedRows()) {
            grid.setColSort(1, 1);
            grid.select(grid.fixedRows(), 1, grid.rows() - 1, 1);
            grid.setSort(10);
        }
        break;
    }
}

// Replaces the page as a whole: the tenant's records of this page are deleted, then one is added
// for each data row. The item number in the condition keeps the other pages untouched.
bool saveSettingsPage(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int page = context.group;
    context.table();
    gDbConfig->execute(QStringLiteral("DELETE * FROM 716 WHERE tenant_no = ? and item_no = ?"), {context.tenant, page});
    auto cell = [&](int row, int col) { return vb::Trim(grid.textMatrix(row, col)); };
    // Empty rows are written too, so page 1 saves 16 records and page 2 saves 4.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F716::tenant_no, context.tenant);
            record.setField(F716::item_no, page);
            // These three fields get their unset values first, and a page then overwrites only
            // those it uses.
            record.setField(F716::port_no, kNoPort);
            record.setField(F716::text, QString());
            record.setField(F716::option, kByteNotSet);
            switch (page) {
            case 0:
                record.setField(F716::entry_data, cell(row, 1).isEmpty() ? kByteNotSet : CodeOfCell(context, cell(row, 1), kOptionBase));
                break;
            case 1:
            case 2:
                // Must match the key used when filling: row 1 is saved as entry 0.
                record.setField(F716::entry_data, row - 1);
                record.setField(F716::text, cell(row, 1));
                if (page == 1) {
                    const QString option = cell(row, 2);
                    // An empty cell is stored as unset and the "none" text as 0, so the two stay
                    // distinct. Only other texts are looked up as codes.
                    record.setField(F716::option, option.isEmpty()                       ? kByteNotSet
                                                  : option == LoadTitleString(kNoneText) ? 0
                                                                                         : CodeOfCell(context, option, kEntryOptionBase));
                }
                break;
            default:
                // Column 0 is the hidden port, and without it the station could not be found again
                // when filling.
                record.setField(F716::port_no, CellValue(cell(row, 0)));
                // The number is stored one lower than shown: 5 is saved as 4, and PlusOneText
                // restores it. A blank is caught first, so nothing is subtracted from it.
                record.setField(F716::entry_data, cell(row, 2).isEmpty() ? kByteNotSet : CellValue(cell(row, 2)) - 1);
                break;
            }
        });
    }
    return true;
}

} // namespace

void RegisterSettingsPages()
{
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new one cannot simply go at the end.
    RegisterMmc(716, {.fill = fillSettingsPage, .save = saveSettingsPage, .layOut = TextEntries(8719, 8722), .printKeyIndex = 0, .rules = RulesOf716()});
}

} // namespace q40
