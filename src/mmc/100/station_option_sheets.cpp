/*
 * Moves settings between six station sheets and their tables, with one fill and one save function
 * per sheet, tied to their MMC numbers at the end. A fill gets each row from FillPortRows with a
 * record pointer that may be null, so reads go through fieldOf, which gives an empty value for a
 * missing record. Saves turn cell text back into numbers, for most sheets inside SaveKeyedRows;
 * MMC 112 keeps several records per port and so looks up and writes by its own keys. Option texts
 * are numbered base plus code, so a fill and its save must use the same base for a column.
 */
#include "core/globals.h"
#include "core/applicability.h"
#include "data/field_positions.h"
#include "mmc/100/editing_rules_100.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"
#include "mmc/100/group_100.h"
#include "mmcapi/mmc_registry.h"

namespace q40 {

namespace {

QVariant fieldOf(db::Recordset* record, int field)
{
    return record ? record->field(field) : QVariant();
}

// ---- MMC 112: three alarm entries per port, each in four columns from 2 + 4n.

constexpr int kAlarmEntries = 3;

RecordKeys alarmKeys(int port, int alarm)
{
    return {{QStringLiteral("port_no"), port}, {QStringLiteral("alarm_no"), alarm}};
}

QString numberText(const QVariant& stored)
{
    return IsByteNotSet(stored) ? QString() : QString::number(stored.toInt());
}

// The counterpart of numberText: the not-set marker from ByteNumberOfCell becomes a null, so the
// marker number itself is not written to the field.
QVariant numberOrNull(const QString& cell)
{
    const int value = ByteNumberOfCell(cell);
    return value == kOptionNotSet ? QVariant() : QVariant(value);
}

void fill112(MmcContext& c)
{
    // The record offered for the row is ignored, because a port alone does not identify an alarm;
    // only the row number is used.
    FillPortRows(c, [&](int row, db::Recordset*) {
        GridModel& grid = c.grid();
        const int port = PortOfRow(grid, row);
        for (int alarm = 0; alarm < kAlarmEntries; ++alarm) {
            // The lookup moves the sheet's one shared recordset, so the four cells of an alarm
            // must be read before the next alarm is looked up. An alarm without a record gives a
            // null pointer here and its cells are filled from empty values.
            db::Recordset* record = FindKeyedRecord(c.table(), alarmKeys(port, alarm)) ? &c.table() : nullptr;
            // Alarm 0 takes columns 2 to 5, alarm 1 columns 6 to 9 and alarm 2 columns 10 to 13;
            // save112 repeats this formula and has to change with it.
            const int col = 2 + 4 * alarm;
            grid.setTextMatrix(row, col, OptionText(c, fieldOf(record, F112::alarm_type), 0));
            grid.setTextMatrix(row, col + 1, numberText(fieldOf(record, F112::hour)));
            grid.setTextMatrix(row, col + 2, numberText(fieldOf(record, F112::minute)));
            grid.setTextMatrix(row, col + 3, TextCellText(fieldOf(record, F112::memo)));
        }
    });
}

bool save112(MmcContext& c)
{
    GridModel& grid = c.grid();
    db::Recordset& table = c.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int port = PortOfRow(grid, row);
        for (int alarm = 0; alarm < kAlarmEntries; ++alarm) {
            // Called for all three alarms of a row, whether or not their cells hold anything.
            WriteKeyedRecord(table, alarmKeys(port, alarm), [&](db::Recordset& record) {
                const int col = 2 + 4 * alarm;
                record.setField(F112::alarm_type, OptionCode(c, grid.textMatrix(row, col), 0, 0));
                record.setField(F112::hour, numberOrNull(grid.textMatrix(row, col + 1)));
                record.setField(F112::minute, numberOrNull(grid.textMatrix(row, col + 2)));
                record.setField(F112::memo, TextCellValue(grid.textMatrix(row, col + 3)));
            });
        }
    }
    return true;
}

// ---- MMC 114: six numbers shown one higher than stored; a missing one shows its default, an
// emptied one stores 3.

constexpr int kEmptied114 = 3;

constexpr int kFirstSettingCol = 2;
constexpr int kLastSettingCol = 7;

void fill114(MmcContext& c)
{
    FillPortRows(c, [&](int row, db::Recordset* record) {
        for (int col = kFirstSettingCol; col <= kLastSettingCol && col < c.grid().cols(); ++col) {
            // Columns 2 to 7 map to six consecutive fields, so this relies on setting1 and the
            // five after it staying adjacent and in column order.
            const QVariant stored = fieldOf(record, F114::setting1 + col - kFirstSettingCol);
            // Only a stored number is raised by one: a stored 0 shows as 1. The default is the
            // list text numbered like the column, taken as it stands, and without a default list
            // the cell stays empty.
            const QString text = !IsByteNotSet(stored) ? QString::number(stored.toInt() + 1)
                                 : c.itemDefault       ? GetItemText(*c.itemDefault, col)
                                                       : QString();
            c.grid().setTextMatrix(row, col, text);
        }
    });
}

bool save114(MmcContext& c)
{
    GridModel& grid = c.grid();
    const int lastCol = std::min(grid.cols() - 1, kLastSettingCol);
    SaveKeyedRows(c, [&](int row, db::Recordset& record) {
        // Starts at the first unfixed column, so the field arithmetic relies on the sheet having
        // two fixed columns. The 1 takes back what fill114 added: a cell showing 4 stores 3, the
        // same value an emptied cell gets.
        for (int col = grid.fixedCols(); col <= lastCol; ++col)
            record.setField(F114::setting1 + col - kFirstSettingCol, ByteNumberOfCell(grid.textMatrix(row, col), 1, kEmptied114));
    });
    return true;
}

// ---- MMC 119: three options of base 0 and one of base 10, which older systems do not keep.

constexpr int kVersionWithWhisper = 260;

void fill119(MmcContext& c)
{
    FillPortRows(c, [&](int row, db::Recordset* record) {
        GridModel& grid = c.grid();
        for (int col = 2; col <= 4; ++col)
            grid.setTextMatrix(row, col, OptionText(c, fieldOf(record, F119::privacy + col - 2), 0));
        // The sheet may be laid out without the whisper column, so its presence is checked before
        // it is written.
        if (grid.cols() > 5)
            grid.setTextMatrix(row, 5, OptionText(c, fieldOf(record, F119::whisper), 10, 1));
    });
}

bool save119(MmcContext& c)
{
    SaveKeyedRows(c, [&](int row, db::Recordset& record) {
        GridModel& grid = c.grid();
        for (int col = 2; col <= 4; ++col)
            record.setField(F119::privacy + col - 2, OptionCode(c, grid.textMatrix(row, col), 0, 0));
        // Both conditions are needed: the database must be of a version that keeps the field, and
        // the sheet must have the column to read. Otherwise the field is left as it is.
        if (gDbVersion >= kVersionWithWhisper && grid.cols() > 5)
            record.setField(F119::whisper, OptionCode(c, grid.textMatrix(row, 5), 10, 0));
    });
    return true;
}

// ---- MMC 120: two switches, five options (base (column - 2) x 10) and a count of 1 to 99
// whose 0 means no limit.

constexpr int kNoLimitText = 50;

bool isSwitchCol120(int col)
{
    return col == 2 || col == 6;
}

// Pads the count to two digits, so 7 shows as 07. A stored 0 shows list text 50, and a number
// above 99 gives an empty cell, which countValue120 turns into 1 on saving.
QString countText120(MmcContext& c, const QVariant& stored)
{
    if (IsByteNotSet(stored))
        return QStringLiteral("01");
    const int count = stored.toInt();
    if (count == 0)
        return OptionText(c, 0, kNoLimitText);
    if (count > 99)
        return {};
    return QStringLiteral("%1").arg(count, 2, 10, QLatin1Char('0'));
}

void fill120(MmcContext& c)
{
    FillPortRows(c, [&](int row, db::Recordset* record) {
        GridModel& grid = c.grid();
        for (int col = 2; col <= 9 && col < grid.cols(); ++col) {
            const QVariant stored = fieldOf(record, F120::headset + col - 2);
            // Column 7 would have base 50, and that list number is the one used for the no-limit
            // text, so the count does not collide with the options: column 6 starts at 40 and
            // column 8 at 60.
            grid.setTextMatrix(row, col, col == 7 ? countText120(c, stored) : OptionText(c, stored, (col - 2) * 10));
        }
    });
}

// A switch is off when it shows its base text and on otherwise, an emptied cell included.
int switchValue120(MmcContext& c, const QString& cell, int base)
{
    return ShowsListText(c, cell, base) ? 0 : 1;
}

// The count: the no-limit text is 0, 1 to 99 as they are, anything else (empty included) 1.
int countValue120(MmcContext& c, const QString& cell)
{
    // Has to come before the range test, which would turn the no-limit text into 1. A cell reading
    // 0 that is not this text is also stored as 1.
    if (ShowsListText(c, cell, kNoLimitText))
        return 0;
    const int count = ByteNumberOfCell(cell);
    return count >= 1 && count <= 99 ? count : 1;
}

bool save120(MmcContext& c)
{
    SaveKeyedRows(c, [&](int row, db::Recordset& record) {
        GridModel& grid = c.grid();
        for (int col = 2; col <= 9 && col < grid.cols(); ++col) {
            const QString cell = grid.textMatrix(row, col);
            const int base = (col - 2) * 10;
            // Column 7 is the count, columns 2 and 6 are switches, and columns 3, 4, 5, 8 and 9
            // are plain options. For column 6 the base is 40, so a cell showing text 40 stores 0
            // and other content stores 1.
            const int value = col == 7              ? countValue120(c, cell)
                              : isSwitchCol120(col) ? switchValue120(c, cell, base)
                                                    : OptionCode(c, cell, base, 0);
            record.setField(F120::headset + col - 2, value);
        }
    });
    return true;
}

// ---- MMC 121: the hot-line delay; a port without a setting shows code 1.

void fill121(MmcContext& c)
{
    FillPortRows(c, [&](int row, db::Recordset* record) {
        c.grid().setTextMatrix(row, 2, OptionText(c, fieldOf(record, F121::hot_line), 0, 1));
    });
}

bool save121(MmcContext& c)
{
    SaveKeyedRows(c, [&](int row, db::Recordset& record) {
        record.setField(F121::hot_line, OptionCode(c, c.grid().textMatrix(row, 2), 0, 0));
    });
    return true;
}

// ---- MMC 122: the camp-on time; a port without a setting shows 3.

const QString kDefaultCampOn = QStringLiteral("3");
constexpr int kEmptied122 = 3;

void fill122(MmcContext& c)
{
    FillPortRows(c, [&](int row, db::Recordset* record) {
        const QVariant stored = fieldOf(record, F122::camp_on);
        // The number is shown as stored, without the shift of MMC 114. The default shown equals
        // kEmptied122, so a port without a setting gets an explicit 3 once its row is saved.
        c.grid().setTextMatrix(row, 2, IsByteNotSet(stored) ? kDefaultCampOn : QString::number(stored.toInt()));
    });
}

bool save122(MmcContext& c)
{
    SaveKeyedRows(c, [&](int row, db::Recordset& record) {
        record.setField(F122::camp_on, ByteNumberOfCell(c.grid().textMatrix(row, 2), 0, kEmptied122));
    });
    return true;
}

} // namespace

// Each fill is registered with the save that reverses its column and field mapping; swapping one
// alone would write values to the wrong fields.
void RegisterStationOptionSheets()
{
    RegisterMmc(112, {.fill = fill112, .save = save112, .partialSetting = true});
    RegisterMmc(114, {fill114, save114});
    RegisterMmc(119, {fill119, save119});
    RegisterMmc(120, {.fill = fill120, .save = save120, .rules = RulesOf120()});
    RegisterMmc(121, {.fill = fill121, .save = save121, .rules = RulesOf121()});
    RegisterMmc(122, {fill122, save122});
}

} // namespace q40
