// The sheets whose rows are reference items (laid out before the fill: column 0 the item's
// Id, column 1 its name, column 2 its default): tenant timers (500, 501), tones (506) and
// ring patterns (510).
#include "core/applicability.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/500/cells_500.h"
#include "mmc/500/group_500.h"
#include "mmc/500/records_500.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/sheet_cells.h"
#include "mmc/common/tenant_record.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_grids.h"

namespace q40 {

using namespace mmc500;

namespace {

constexpr int kIdCol = 0;
constexpr int kDefaultCol = 2;
constexpr int kValueCol = 3;

QString cellOf(MmcContext& context, int row, int col)
{
    return context.grid().textMatrix(row, col);
}

template <typename F>
void forDataRows(MmcContext& context, F each)
{
    for (int row = context.grid().fixedRows(); row < context.grid().rows(); ++row)
        each(row);
}

// ---- MMC 500: grid row r is field r of the tenant's record; not set shows the row's default.

void fillTenantTimers(MmcContext& context)
{
    GridModel& grid = context.grid();
    forDataRows(context, [&](int row) {
        for (int col = grid.fixedCols(); col < grid.cols(); ++col)
            grid.setTextMatrix(row, col, QString());
    });
    db::Recordset& table = context.table();
    const bool found = FindTenantRecord(table, context.tenant);
    forDataRows(context, [&](int row) {
        const QVariant stored = found ? table.field(F500::timer1 + (row - 1)) : QVariant();
        grid.setTextMatrix(row, kValueCol, IsByteFieldSet(stored) ? ByteCellText(stored) : cellOf(context, row, kDefaultCol));
    });
}

bool saveTenantTimers(MmcContext& context)
{
    WriteTenantRecord(context.table(), context.tenant, QStringLiteral("tenant_no"), [&](db::Recordset& record) {
        forDataRows(context, [&](int row) {
            record.setField(F500::timer1 + (row - 1), NumberOrDefault(cellOf(context, row, kValueCol), kByteNotSet));
        });
    });
    return true;
}

// ---- MMC 501: one record per timer (the Id); an emptied value stores the row's default.

RecordKeys timerKeys(MmcContext& context, int row)
{
    return {{QStringLiteral("tenant_no"), context.tenant},
            {QStringLiteral("timer_no"), CellNumber(cellOf(context, row, kIdCol))}};
}

void fillFeatureTimers(MmcContext& context)
{
    db::Recordset& table = context.table();
    forDataRows(context, [&](int row) {
        // A stored value shows as it stands, 255 included: the system keeps no "not set" here.
        const QString text = FindKeyedRecord(table, timerKeys(context, row)) ? table.field(F501::value).toString()
                                                                             : cellOf(context, row, kDefaultCol);
        context.grid().setTextMatrix(row, kValueCol, text);
    });
}

bool saveFeatureTimers(MmcContext& context)
{
    forDataRows(context, [&](int row) {
        WriteKeyedRecord(context.table(), timerKeys(context, row), [&](db::Recordset& record) {
            const QString value = cellOf(context, row, kValueCol);
            record.setField(F501::value, CellNumber(IsEmptyCell(value) ? cellOf(context, row, kDefaultCol) : value));
        });
    });
    return true;
}

// ---- MMC 506 and 510: the row's default text holds its defaults in fixed pieces.

struct Piece {
    int start;   // 1-based character
    int length;
};

// The number of a piece of the row's default text; a piece beyond a shorter text gives 0.
qint64 pieceOf(MmcContext& context, int row, Piece piece)
{
    const QString defaults = vb::Trim(cellOf(context, row, kDefaultCol));
    return CellNumber(defaults.mid(piece.start - 1, piece.length));
}

// The number columns of both sheets: a run of fields, one a column.
struct NumberColumns {
    int first;
    int last;
    Piece firstPiece;   // the pieces follow each other
    int firstField;     // the field of column `first`
};
int fieldOfColumn(const NumberColumns& columns, int col)
{
    return columns.firstField + (col - columns.first);
}
Piece pieceOfColumn(const NumberColumns& columns, int col)
{
    return {columns.firstPiece.start + (col - columns.first) * columns.firstPiece.length, columns.firstPiece.length};
}

void fillNumbers(MmcContext& context, int row, bool found, const NumberColumns& columns)
{
    for (int col = columns.first; col <= columns.last; ++col) {
        const QVariant stored = found ? context.table().field(fieldOfColumn(columns, col)) : QVariant();
        context.grid().setTextMatrix(row, col, IsByteFieldSet(stored) ? ByteCellText(stored) : QString::number(pieceOf(context, row, pieceOfColumn(columns, col))));
    }
}

RecordKeys itemKey(MmcContext& context, const QString& keyField, int row)
{
    return {{keyField, CellNumber(cellOf(context, row, kIdCol))}};
}

const NumberColumns kToneNumbers{4, 7, {2, 3}, F506::on1};
constexpr Piece kToneModePiece{1, 1};
constexpr int kToneModeCol = 3;

void fillTones(MmcContext& context)
{
    db::Recordset& table = context.table();
    forDataRows(context, [&](int row) {
        const bool found = FindKeyedRecord(table, itemKey(context, QStringLiteral("tone_no"), row));
        const QVariant mode = found ? table.field(F506::mode) : QVariant();
        const int code = IsByteFieldSet(mode) ? mode.toInt() : int(pieceOf(context, row, kToneModePiece));
        context.grid().setTextMatrix(row, kToneModeCol, GetItemText(*context.itemSelect, code));
        fillNumbers(context, row, found, kToneNumbers);
    });
}

bool saveTones(MmcContext& context)
{
    forDataRows(context, [&](int row) {
        WriteKeyedRecord(context.table(), itemKey(context, QStringLiteral("tone_no"), row), [&](db::Recordset& record) {
            // Only a cell that holds nothing at all is empty here: a cell of blanks is looked
            // up (the mode: as the empty text, which no list holds) or read (a number: 0).
            const QString mode = cellOf(context, row, kToneModeCol);
            record.setField(F506::mode, mode.isEmpty() ? 0 : OptionCellCode(*context.itemSelect, vb::Trim(mode), 0));
            for (int col = kToneNumbers.first; col <= kToneNumbers.last; ++col) {
                const QString cell = cellOf(context, row, col);
                record.setField(fieldOfColumn(kToneNumbers, col), cell.isEmpty() ? pieceOf(context, row, pieceOfColumn(kToneNumbers, col))
                                                                                 : CellNumber(cell));
            }
        });
    });
    return true;
}

const NumberColumns kRingNumbers{3, 6, {1, 2}, F510::on1};

void fillRingPatterns(MmcContext& context)
{
    db::Recordset& table = context.table();
    forDataRows(context, [&](int row) {
        fillNumbers(context, row, FindKeyedRecord(table, itemKey(context, QStringLiteral("ring_no"), row)), kRingNumbers);
    });
}

bool saveRingPatterns(MmcContext& context)
{
    forDataRows(context, [&](int row) {
        WriteKeyedRecord(context.table(), itemKey(context, QStringLiteral("ring_no"), row), [&](db::Recordset& record) {
            for (int col = kRingNumbers.first; col <= kRingNumbers.last; ++col)
                record.setField(fieldOfColumn(kRingNumbers, col), NumberOrDefault(cellOf(context, row, col),
                                                                                  pieceOf(context, row, pieceOfColumn(kRingNumbers, col))));
        });
    });
    return true;
}

} // namespace

void RegisterItemSheets()
{
    RegisterMmc(500, {.fill = fillTenantTimers, .save = saveTenantTimers, .layOut = LayOutItemRowsOf, .rules = RulesOf500()});
    // Item 11 belongs to option 5.
    RegisterMmc(501, {.fill = fillFeatureTimers,
                      .save = saveFeatureTimers,
                      .layOut = [](SheetSurface& sheet, int mmc, int) {
                          LayOutItemRows(sheet.grdForm(), mmc, {.leavesOut = [](int id) { return !gOptOn5 && id == 11; }});
                      },
                      .rules = RulesOf501()});
    RegisterMmc(506, {.fill = fillTones, .save = saveTones, .layOut = LayOutItemRowsOf, .rules = RulesOf506()});
    RegisterMmc(510, {.fill = fillRingPatterns, .save = saveRingPatterns, .layOut = LayOutItemRowsOf});
}

} // namespace q40
