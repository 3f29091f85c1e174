// MMC 759: named entries of six destinations (a port, or a station group by its number) with
// their kinds and four options. Saved sorted by name, without the unnamed rows, numbered from 0.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/740/group_740.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/sheet_cells.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

using mmc740::Cell;

namespace {

constexpr int kNameCol = 1;
constexpr int kDestinations = 6;
constexpr int kOptionACol = 14;
constexpr int kOptionAField = F759::option_a;
constexpr int kFirstOptionBCol = 15;
constexpr int kFirstOptionBField = F759::option_b;   // then option_c and option_d
// The kind field holds the distance from this base: 0 for none, 1 for a port, 2 for a group.
constexpr int kKindBase = 30;      // text 30 none, 31 port, 32 group
constexpr int kOptionBBase = 10;
constexpr int kKindPort = kKindBase + 1;
constexpr int kKindGroup = kKindBase + 2;

// Each destination takes two columns, its kind and then its number: k = 1 uses columns 2 and 3, k
// = 6 uses 12 and 13, and option A follows in 14.
int kindCol(int k) { return 2 * k; }          // destinations k = 1..6
int destinationCol(int k) { return 2 * k + 1; }
// In the record the pairs are split: the six destinations lie in fields 2 to 7 and their kinds in
// fields 8 to 13.
int destinationField(int k) { return k + 1; }
int kindField(int k) { return k + 7; }

QString stationOfPort(int port, int tenant)
{
    return vb::Trim(GetNumberOfPort(port, tenant));
}

// Shows the record the table currently stands on, so the caller must have found it first.
void fillEntry(MmcContext& context, int row, db::Recordset& entry)
{
    GridModel& grid = context.grid();
    db::Recordset& list = *context.itemSelect;
    grid.setTextMatrix(row, kNameCol, TextCellText(entry.field(F759::name)));
    for (int k = 1; k <= kDestinations; ++k) {
        // The kind is worked out before the number, because it decides how the stored destination
        // is to be read.
        const QString kind = OptionText(context, entry.field(kindField(k)), kKindBase);
        grid.setTextMatrix(row, kindCol(k), kind);
        const QVariant stored = entry.field(destinationField(k));
        QString number;
        if (stored.isValid() && !stored.isNull() && stored.toInt() != kNoPort) {
            const QString shownKind = vb::Trim(kind);
            if (shownKind == vb::Trim(GetItemText(list, kKindGroup)))
                number = stationOfPort(gGroupPortBase1 + stored.toInt(), context.tenant);
            else if (shownKind != vb::Trim(GetItemText(list, kKindBase)))
                number = stationOfPort(stored.toInt(), context.tenant);
        }
        grid.setTextMatrix(row, destinationCol(k), number);
    }
    grid.setTextMatrix(row, kOptionACol, OptionText(context, entry.field(kOptionAField), 0));
    for (int c = kFirstOptionBCol; c < kFirstOptionBCol + 3; ++c)
        grid.setTextMatrix(row, c, OptionText(context, entry.field(kFirstOptionBField + (c - kFirstOptionBCol)), kOptionBBase));
}

void fill759(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    grid.clear(ClearWhere::Scrollable);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        // Entries count from 0 and rows from 1, so row 1 shows entry 0.
        table.findFirst(db::Criteria::eq(QStringLiteral("entry_no"), row - 1));
        if (table.noMatch()) {
            // The default texts are indexed by column here, so every row without a record looks
            // the same.
            for (int c = grid.fixedCols(); c < grid.cols(); ++c)
                grid.setTextMatrix(row, c, GetItemText(*context.itemDefault, c));
            continue;
        }
        fillEntry(context, row, table);
    }
}

// A destination as stored: a port, a group's number, or -1 for no destination of either kind
// and for a number no port has.
int storedDestination(MmcContext& context, const QString& kind, const QString& number)
{
    db::Recordset& list = *context.itemSelect;
    const bool port = kind == vb::Trim(GetItemText(list, kKindPort));
    const bool group = kind == vb::Trim(GetItemText(list, kKindGroup));
    // Without a port or group kind the number is not looked up at all, so whatever is typed beside
    // it is dropped.
    if (!port && !group)
        return kNoPort;
    const int found = GetPortOfNumber(number, context.tenant);
    // Tested before the subtraction below, which would otherwise turn kNoPort into some other
    // value for a group.
    if (found == kNoPort)
        return kNoPort;
    // The reverse of the addition in fillEntry; the two must use the same base.
    return group ? found - gGroupPortBase1 : found;
}

// Sets the fields only. The caller opens the new record, gives it its entry number and calls
// update().
void writeEntry(MmcContext& context, int row, db::Recordset& record)
{
    GridModel& grid = context.grid();
    record.setField(F759::name, Cell(grid, row, kNameCol));
    for (int k = 1; k <= kDestinations; ++k) {
        const QString kind = Cell(grid, row, kindCol(k));
        record.setField(kindField(k), OptionCode(context, kind, kKindBase, 0));
        record.setField(destinationField(k), storedDestination(context, kind, Cell(grid, row, destinationCol(k))));
    }
    record.setField(kOptionAField, OptionCode(context, Cell(grid, row, kOptionACol), 0, 0));
    for (int c = kFirstOptionBCol; c < kFirstOptionBCol + 3; ++c) {
        const QString text = Cell(grid, row, c);
        // Text 0 (a code of option A's range) stores 0 here, as a blank cell does.
        const bool none = text.isEmpty() || OptionCellTextId(*context.itemSelect, text) == 0;
        record.setField(kFirstOptionBField + (c - kFirstOptionBCol), none ? 0 : OptionCode(context, text, kOptionBBase));
    }
}

bool save759(MmcContext& context)
{
    GridModel& grid = context.grid();
    // The list is rewritten as a whole. Sorting and skipping rows change the entry numbers, so old
    // records cannot be updated in place.
    mmc740::DeleteRecordsOf(759);
    // Sorts the grid itself, so the rows on screen take the saved order too. It must come before
    // the loop, which numbers entries in row order.
    SortGridByColumn(grid, grid.fixedRows(), grid.rows() - 1, kNameCol);
    db::Recordset& table = context.table();
    int entry = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (Cell(grid, row, kNameCol).isEmpty())
            continue;
        table.addNew();
        // The counter moves only for named rows, so the numbers have no gaps: with a blank row
        // between two named ones, they become entries 0 and 1.
        table.setField(F759::entry_no, entry++);
        writeEntry(context, row, table);
        table.update();
    }
    // With no named row, one blank entry 0 is written, so the table is not left empty.
    if (entry == 0) {
        table.addNew();
        table.setField(F759::entry_no, 0);
        table.setField(F759::name, QString());
        for (int k = 1; k <= kDestinations; ++k) {
            table.setField(destinationField(k), kNoPort);
            table.setField(kindField(k), 0);
        }
        // Clears options A to D in one run, which relies on their four fields being adjacent.
        for (int f = kOptionAField; f < kOptionAField + 4; ++f)
            table.setField(f, 0);
        table.update();
    }
    return true;
}

} // namespace

// The upload is ordered by entry_no, the number the save assigns in name order.
void RegisterDestinationList_759()
{
    RegisterMmc(759, {.fill = fill759, .save = save759, .uploadSelection = UploadOrderedBy("entry_no"), .rules = RulesOf759()});
}

} // namespace q40
