// The code tables of the system: the deny and allow lists (702, 703: a text and twelve settings
// per entry, saved without gaps) and the dial code table (704: three rows by the characters
// 0-9, * and #). Every setting is a value-list code at base 0.
#include "data/field_positions.h"
#include "mmc/700/cells_700.h"
#include "mmc/700/group_700.h"
#include "mmcapi/mmc_registry.h"

namespace q40 {

using namespace mmc700;

namespace {

constexpr int kFirstSettingCol = 2;
constexpr int kLastSettingCol = 13;

// ---- MMC 702 and 703: grid row r holds entry r - 2 (two fixed rows), shown as r - 1.

// The two lists are tables of one layout.
static_assert(F702::code == F703::code && F702::setting1 == F703::setting1);

int fieldOfSettingCol(int col)
{
    return F702::setting1 + (col - kFirstSettingCol);
}

void fillCodeList(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row - 1));
        const bool found = FindKeyedRecord(table, {{QStringLiteral("entry_no"), row - 2}});
        grid.setTextMatrix(row, 1, found ? TextOf(table.field(F702::code)) : QString());
        for (int col = kFirstSettingCol; col <= kLastSettingCol; ++col)
            grid.setTextMatrix(row, col, CodeText(context, found ? table.field(fieldOfSettingCol(col)) : QVariant(), 0));
    }
}

bool saveCodeList(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteRecords(context);
    int entry = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (IsBlank(grid.textMatrix(row, 1)))
            continue;
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F702::entry_no, entry);
            record.setField(F702::code, grid.textMatrix(row, 1).trimmed());
            for (int col = kFirstSettingCol; col < grid.cols(); ++col) {
                const QString cell = grid.textMatrix(row, col);
                record.setField(fieldOfSettingCol(col), IsBlank(cell) ? 0 : CodeOfCell(context, cell, 0));
            }
        });
        ++entry;
    }
    if (entry == 0) {
        // An empty list still holds one entry: no text, every setting 0.
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F702::entry_no, 0);
            record.setField(F702::code, QVariant());
            for (int col = kFirstSettingCol; col < grid.cols(); ++col)
                record.setField(fieldOfSettingCol(col), 0);
        });
    }
    return true;
}

// ---- MMC 704: rows 1-3 are char_no 0-2; columns 1-12 the characters 0-9, * and #.

int fieldOfCharacterCol(int col)
{
    return F704::code1 + (col - 1);
}

const QStringList& characterLabels()
{
    static const QStringList labels = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "#"};
    return labels;
}

void fillDialCodes(MmcContext& context)
{
    GridModel& grid = context.grid();
    for (int i = 0; i < characterLabels().size(); ++i)
        grid.setTextMatrix(0, i + 1, characterLabels()[i]);
    db::Recordset& table = context.table();
    if (table.eof() && table.bof())
        return;
    for (int row = 1; row <= 3 && row < grid.rows(); ++row) {
        const bool found = FindKeyedRecord(table, {{QStringLiteral("char_no"), row - 1}});
        for (int col = 1; col <= characterLabels().size(); ++col)
            grid.setTextMatrix(row, col, CodeText(context, found ? table.field(fieldOfCharacterCol(col)) : QVariant(), 0));
    }
}

bool saveDialCodes(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteRecords(context);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F704::char_no, row - 1);
            // A blank cell is a text the list does not hold: 255.
            for (int col = grid.fixedCols(); col < grid.cols(); ++col)
                record.setField(fieldOfCharacterCol(col), CodeOfCell(context, grid.textMatrix(row, col), 0));
        });
    }
    return true;
}

} // namespace

void RegisterCodeTableSheets()
{
    RegisterMmc(702, {.fill = fillCodeList, .save = saveCodeList, .printKeyIndex = 0, .rules = RulesOf702And703()});
    RegisterMmc(703, {.fill = fillCodeList, .save = saveCodeList, .printKeyIndex = 0, .rules = RulesOf702And703()});
    RegisterMmc(704, {fillDialCodes, saveDialCodes});
}

} // namespace q40
