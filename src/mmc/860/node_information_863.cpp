// MMC 863: the node list, one row per entry position (as many as the layout draws). A record
// per entry with a code, numbered from 0 in code order: the save sorts the rows by their code
// (rows without one last), renumbers them and rewrites the whole table, or leaves one
// placeholder record when no row has a code. Every cell is checked before anything is written,
// and the rewrite runs inside the save's transaction: a cell that cannot be stored leaves the
// table and the sheet's order as they were.
#include "core/applicability.h"
#include "core/lang.h"
#include "core/net_codecs.h"
#include "data/field_positions.h"
#include "mmc/860/group_860.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

namespace {

constexpr int kCodeCol = 1;
constexpr int kFirstAddressCol = 2;
constexpr int kLastAddressCol = 5;
constexpr int kLengthCol = 10;
constexpr int kLengthField = F863::code_length;
constexpr int kLastPlaceholderField = F863::reserved33;
constexpr int kNotAnAddressText = 31502;   // "%1" is not an address such as 192.168.0.1
constexpr int kNotALengthText = 31503;     // "%1" is not a length from 0 to 255

const std::vector<FieldCell>& nodeCells()
{
    using enum FieldCodec;
    static const std::vector<FieldCell> cells = {
        {.at = 2, .field = F863::addr1_1, .codec = Address},
        {.at = 3, .field = F863::addr2_1, .codec = Address},
        {.at = 4, .field = F863::addr3_1, .codec = Address},
        {.at = 5, .field = F863::addr4_1, .codec = Address},
        {.at = 6, .field = F863::text1, .codec = Text},
        {.at = 7, .field = F863::text2, .codec = Text},
        {.at = 8, .field = F863::number1, .codec = Value, .emptyStores = 0},
        {.at = 9, .field = F863::option21, .codec = Option, .notSet = ShowsListText(0), .emptyStores = 0},
    };
    return cells;
}

QString defaultText(MmcContext& context, int col)
{
    return context.itemDefault ? GetItemText(*context.itemDefault, col) : QString();
}

void fill863(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        table.findFirst(db::Criteria::eq(QStringLiteral("entry"), row - 1));
        if (table.noMatch()) {
            for (int col = std::max(1, grid.fixedCols()); col <= kLengthCol && col < grid.cols(); ++col)
                grid.setTextMatrix(row, col, defaultText(context, col));
            continue;
        }
        if (table.field(F863::code).isNull())
            continue;   // the placeholder record: the row keeps only its number
        if (kCodeCol < grid.cols())
            grid.setTextMatrix(row, kCodeCol, vb::Trim(table.field(F863::code).toString()));
        FillRowCells(context, row, &table, nodeCells());
        if (kLengthCol < grid.cols()) {
            const QVariant length = table.field(kLengthField);
            grid.setTextMatrix(row, kLengthCol,
                               length.isNull() || length.toInt() == 255 ? defaultText(context, kLengthCol)
                                                                        : length.toString());
        }
    }
}

bool hasCode(const GridModel& grid, int row)
{
    return !vb::Trim(grid.textMatrix(row, kCodeCol)).isEmpty();
}

// A row with a code must hold addresses the table can take and a length a byte holds; the
// rows without a code are not written, whatever they hold.
void checkRows(const GridModel& grid)
{
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (!hasCode(grid, row))
            continue;
        for (int col = kFirstAddressCol; col <= kLastAddressCol && col < grid.cols(); ++col) {
            const QString text = vb::Trim(grid.textMatrix(row, col));
            if (text.isEmpty())
                continue;
            bool address = false;
            try {
                address = netcodec::AddressOctets(text).has_value();
            } catch (const std::exception&) {
                address = false;   // fewer than three dots, or a part no byte holds
            }
            if (!address)
                RefuseCell(CellName(grid, row, col), LoadTitleString(kNotAnAddressText).arg(text));
        }
        if (kLengthCol < grid.cols()) {
            const double length = vb::Val(grid.textMatrix(row, kLengthCol));
            if (length < 0 || length > 255)
                RefuseCell(CellName(grid, row, kLengthCol),
                           LoadTitleString(kNotALengthText).arg(grid.textMatrix(row, kLengthCol)));
        }
    }
}

void addPlaceholder(db::Recordset& table)
{
    AddRecord(table, [](db::Recordset& record) {
        record.setField(F863::entry, 0);
        record.setField(F863::code, QVariant());
        for (int field = 2; field <= kLastPlaceholderField && field < record.fieldCount(); ++field)
            record.setField(field, field == 18 || field == 19 ? QVariant() : QVariant(0));
    });
}

bool save863(MmcContext& context)
{
    GridModel& grid = context.grid();
    if (grid.cols() <= kCodeCol)
        return false;
    checkRows(grid);
    DeleteAllRecords(context);
    SortGridByColumn(grid, grid.fixedRows(), grid.rows() - 1, kCodeCol);
    db::Recordset& table = context.table();
    int entry = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        if (!hasCode(grid, row))
            continue;
        AddRecord(table, [&](db::Recordset& record) {
            record.setField(F863::entry, entry);
            record.setField(F863::code, vb::Trim(grid.textMatrix(row, kCodeCol)));
            StoreRowCells(context, row, record, nodeCells());
            if (kLengthCol < grid.cols())
                record.setField(kLengthField, int(vb::Val(grid.textMatrix(row, kLengthCol))));
        });
        ++entry;
    }
    if (entry == 0)
        addPlaceholder(table);
    grid.select(0, 0);
    return true;
}

} // namespace

void RegisterNodeInformationSheet()
{
    RegisterMmc(863, {.fill = fill863, .save = save863, .printLayout = OwnPrint(PrintOf863()), .uploadSelection = UploadOrderedBy("entry"), .hint = 9409, .rules = RulesOf863()});
}

} // namespace q40
