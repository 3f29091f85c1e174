// The record lists the user keeps (MMC 852, 853, 854), each saved by a rewrite inside the save
// dispatcher's transaction, so that a row that cannot be stored leaves the list as it was.
//   852: the code pairs: entry number, two choices, the code and a name, one row per record;
//   853: per type (the group selector's entry carries it) the ports or numbers in state 0 or 1;
//        the save replaces exactly the records the page showed;
//   854: the rows of the layout, one record each: an hour and a minute.
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/845/group_845.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include <cmath>

namespace q40 {

namespace {

namespace Text {
constexpr int PortHeader = 31411;
constexpr int NumberHeader = 8277;
constexpr int NotANumber = 31406;   // "%1" is no number this cell can hold.
} // namespace Text

constexpr int kNotSet = 255;
constexpr int kLastNumber853 = 32767;   // a port or a number (a 16-bit field)

void readAll(db::Recordset& table, const std::function<void(const db::Recordset&)>& each)
{
    if (table.eof() && table.bof())
        return;
    for (table.moveFirst(); !table.eof(); table.moveNext())
        each(table);
}

int numberOfCell(MmcContext& context, int row, int col, int last = kNotSet)
{
    const QString text = context.grid().textMatrix(row, col).trimmed();
    const double n = vb::Val(text);
    if (n < 0 || n > last || n != std::floor(n))
        RefuseCell(CellName(context.grid(), row, col), LoadTitleString(Text::NotANumber).arg(text));
    return int(n);
}

// ---- MMC 852
const std::vector<FieldCell>& cells852()
{
    using enum FieldCodec;
    static const std::vector<FieldCell> cells = {
        {.at = 0, .field = F852::entry_no, .codec = Number, .shownOffset = 1},
        {.at = 1, .field = F852::choice1, .codec = Option, .notSet = ShowsListText(0)},
        {.at = 2, .field = F852::choice2, .codec = Option, .notSet = ShowsListText(0)},
        {.at = 3, .field = F852::code, .codec = Text},
        {.at = 4, .field = F852::name, .codec = Text},
    };
    return cells;
}

void fill852(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    if (table.eof() && table.bof())
        return;
    int count = 0;
    readAll(table, [&count](const db::Recordset&) { ++count; });
    grid.setRows(count + 1);
    int row = 1;
    readAll(table, [&](const db::Recordset& record) { FillRowCells(context, row++, &record, cells852()); });
    grid.select(1, 4, grid.rows() - 1, 4);
    grid.setFillStyle(1);
    grid.setCellAlignment(1);
}

bool save852(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteAllRecords(context);
    for (int row = 1; row < grid.rows(); ++row)
        AddRecord(context.table(), [&](db::Recordset& record) { StoreRowCells(context, row, record, cells852()); });
    return true;
}

// ---- MMC 853
// The type of the page: its selector entry carries it (types 0, 1, 2, 4 ... 8; 3 is never
// offered), so an entry left out of the list can never shift the pages onto other types.
int typeOfPage(MmcContext& context)
{
    const ComboModel& pages = context.sheet.cboGroup();
    if (context.group >= 0 && context.group < pages.listCount())
        return pages.itemData(context.group);
    return context.group < 3 ? context.group : context.group + 1;
}

bool isPortType(int type)
{
    return type == 8 || type < 4;
}

// The record as the page shows it; nullopt for a record the page does not show.
struct Shown853 {
    QString number;
    QString second;
    int state;
};
std::optional<Shown853> shownOf(MmcContext& context, const db::Recordset& record, int type)
{
    bool ok = false;
    const int state = record.field(F853::state).toInt(&ok);
    if (record.field(F853::state).isNull() || !ok || (state != 0 && state != 1))
        return std::nullopt;
    const int number = record.field(F853::number).toInt();
    if (!isPortType(type))
        return Shown853{QString::number(number), QString::number(number + 1), state};
    const QString station = GetNumberOfPort(number, context.tenant).trimmed();
    if (station.isEmpty())
        return std::nullopt;
    return Shown853{QString::number(number), station, state};
}

void fill853(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int type = typeOfPage(context);
    grid.setTextMatrix(0, 1, LoadTitleString(isPortType(type) ? Text::PortHeader : Text::NumberHeader));
    grid.setRows(grid.fixedRows());
    auto records = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 853 WHERE type = ?"), {type});
    for (; !records->eof(); records->moveNext()) {
        const auto shown = shownOf(context, *records, type);
        if (!shown)
            continue;
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, shown->number);
        grid.setTextMatrix(row, 1, shown->second);
        grid.setTextMatrix(row, 2, OptionText(context, shown->state, 20));
    }
    records->close();
}

bool save853(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int type = typeOfPage(context);
    struct Row853 {
        int number;
        int state;
    };
    std::vector<Row853> rows;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        rows.push_back({numberOfCell(context, row, 0, kLastNumber853), OptionCode(context, grid.textMatrix(row, 2).trimmed(), 20)});
    // Only the records the page showed go: those of other states, and ports without a
    // station in the tenant shown, stay.
    auto records = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 853 WHERE type = ?"), {type});
    while (!records->eof()) {
        if (shownOf(context, *records, type))
            records->deleteCurrent();
        records->moveNext();
    }
    for (const Row853& row : rows) {
        records->addNew();
        records->setField(F853::number, row.number);
        records->setField(F853::type, type);
        records->setField(F853::state, row.state);
        records->update();
    }
    records->close();
    return true;
}

// ---- MMC 854
void fill854(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool empty = table.eof() && table.bof();
    if (!empty)
        table.moveFirst();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (!empty && table.eof())
            break;   // the rows after the last record keep their layout texts
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            bool ok = false;
            const int field = F854::hour + (col - 1);
            const QVariant v = empty || field >= table.fieldCount() ? QVariant() : table.field(field);
            const int n = v.toInt(&ok);
            grid.setTextMatrix(row, col, v.isNull() || !ok || n == kNotSet ? QString() : QString::number(n));
        }
        if (!empty)
            table.moveNext();
    }
}

bool save854(MmcContext& context)
{
    GridModel& grid = context.grid();
    std::vector<std::vector<int>> rows;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        std::vector<int> fields;
        const bool given = !grid.textMatrix(row, 1).trimmed().isEmpty() && !grid.textMatrix(row, 2).trimmed().isEmpty();
        for (int col = grid.fixedCols(); col < grid.cols(); ++col)
            fields.push_back(given ? numberOfCell(context, row, col) : kNotSet);
        rows.push_back(fields);
    }
    DeleteAllRecords(context);
    for (const auto& fields : rows) {
        AddRecord(context.table(), [&fields](db::Recordset& record) {
            for (size_t i = 0; i < fields.size(); ++i)
                record.setField(F854::hour + int(i), fields[i]);
        });
    }
    return true;
}

} // namespace

void RegisterRecordListSheets()
{
    RegisterMmc(852, {.fill = fill852, .save = save852, .printKeyIndex = 0, .printLayout = OwnPrint(PrintOf852()), .rules = RulesOf852()});
    RegisterMmc(853, {.fill = fill853,
                      .save = save853,
                      // List type 3 is not offered.
                      .layOut = [](SheetSurface& sheet, int, int) {
                          AddItemTextEntries(sheet.cboGroup(), 853, {0, 1, 2, 4, 5, 6, 7, 8});
                      },
                      .printLayout = OwnPrint(PrintOf853()),
                      .rules = RulesOf853()});
    RegisterMmc(854, {.fill = fill854, .save = save854, .printLayout = OwnPrint(PrintOf854()), .rules = RulesOf854()});
}

} // namespace q40
