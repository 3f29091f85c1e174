// Short sheets of labelled values in column 1, one field per row: the inter-digit timer (504),
// the system's date and time (505), the tenant's limits (508) and the levels (511). Each is
// saved by replacing its record.
#include "core/applicability.h"
#include "core/conversions.h"
#include "data/field_positions.h"
#include "mmc/500/cells_500.h"
#include "mmc/500/group_500.h"
#include "mmc/500/records_500.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/sheet_cells.h"
#include "mmc/common/tenant_record.h"
#include "platform/clock.h"
#include "platform/grid/grid_types.h"
#include "platform/vb/runtime.h"
#include <QDateTime>
#include <stdexcept>

namespace q40 {

using namespace mmc500;

namespace {

constexpr int kValueCol = 1;

QString valueOf(MmcContext& context, int row)
{
    return context.grid().textMatrix(row, kValueCol);
}

void setValue(MmcContext& context, int row, const QString& text)
{
    context.grid().setTextMatrix(row, kValueCol, text);
}

// The labels of column 0 left-aligned, from `firstRow` to the last row.
void alignLabels(GridModel& grid, int firstRow)
{
    if (grid.rows() <= firstRow)
        return;
    grid.select(firstRow, 0, grid.rows() - 1, 0);
    grid.setFillStyle(int(FillStyle::Repeat));
    grid.setCellAlignment(int(Alignment::LeftCenter));
}

// The table's only record, or null when it is empty.
db::Recordset* firstRecord(MmcContext& context)
{
    db::Recordset& table = context.table();
    if (table.recordCount() == 0)
        return nullptr;
    table.moveFirst();
    return &table;
}

QVariant fieldOf(db::Recordset* record, int field)
{
    return record ? record->field(field) : QVariant();
}

QString numberOr(const QVariant& stored, const QString& notSetText)
{
    return IsByteFieldSet(stored) ? ByteCellText(stored) : notSetText;
}

// The option text of a stored code; a code that is not set shows the text of `notSetCode`.
QString optionOr(MmcContext& context, const QVariant& stored, int notSetCode)
{
    return GetItemText(*context.itemSelect, IsByteFieldSet(stored) ? stored.toInt() : notSetCode);
}

// The code of an option cell; an emptied cell stores `emptyCode`, a text outside the list 255.
int optionCodeOf(MmcContext& context, int row, int emptyCode)
{
    const QString cell = valueOf(context, row);
    return IsEmptyCell(cell) ? emptyCode : OptionCellCode(*context.itemSelect, vb::Trim(cell), 0);
}

// ---- MMC 504: the timer (33 when not set) and its mode (code 0).

constexpr int kDefaultTimer504 = 33;

void fillInterDigitTimer(MmcContext& context)
{
    db::Recordset* record = firstRecord(context);
    setValue(context, 1, numberOr(fieldOf(record, F504::number), QString::number(kDefaultTimer504)));
    setValue(context, 2, optionOr(context, fieldOf(record, F504::mode), 0));
    alignLabels(context.grid(), 1);
}

bool saveInterDigitTimer(MmcContext& context)
{
    ReplaceWithOneRecord(context, [&](db::Recordset& record) {
        record.setField(F504::number, NumberOrDefault(valueOf(context, 1), kDefaultTimer504));
        record.setField(F504::mode, optionCodeOf(context, 2, 0));
    });
    return true;
}

// ---- MMC 505: year (less 2000), month, day, weekday code, hour, minute in rows 1 to 6.

constexpr int kYearBase = 2000;
constexpr int kWeekdayRow = 4;

// Sunday 0 to Saturday 6.
int weekdayCode(const QDate& date)
{
    return date.dayOfWeek() % 7;
}

// What the PC's clock gives for a row: the field's value as stored.
int clockField(int row, const QDateTime& now)
{
    switch (row) {
    case 1: return now.date().year() - kYearBase;
    case 2: return now.date().month();
    case 3: return now.date().day();
    case 4: return weekdayCode(now.date());
    case 5: return now.time().hour();
    default: return now.time().minute();
    }
}

void fillDateTime(MmcContext& context)
{
    if (db::Recordset* record = firstRecord(context)) {
        const QVariant year = record->field(F505::year);
        setValue(context, 1, IsByteFieldSet(year) ? QString::number(year.toInt() + kYearBase) : QString());
        for (const auto& [row, field] : {std::pair{2, F505::month}, std::pair{3, F505::day}, std::pair{5, F505::hour}, std::pair{6, F505::minute}})
            setValue(context, row, ByteCellText(record->field(field)));
        setValue(context, kWeekdayRow, optionOr(context, record->field(F505::weekday), 0));
    } else {
        // No date stored yet: the sheet offers the PC's.
        const QDateTime now = CurrentDateTime();
        setValue(context, 1, now.toString(QStringLiteral("yyyy")));
        setValue(context, 2, now.toString(QStringLiteral("MM")));
        setValue(context, 3, now.toString(QStringLiteral("dd")));
        setValue(context, kWeekdayRow, GetItemText(*context.itemSelect, weekdayCode(now.date())));
        setValue(context, 5, now.toString(QStringLiteral("HH")));
        setValue(context, 6, now.toString(QStringLiteral("mm")));
    }
    alignLabels(context.grid(), context.grid().fixedRows());
}

bool saveDateTime(MmcContext& context)
{
    const QDateTime now = CurrentDateTime();
    ReplaceWithOneRecord(context, [&](db::Recordset& record) {
        for (int row = 1; row <= 6 && row < context.grid().rows(); ++row) {
            const QString cell = valueOf(context, row);
            if (IsEmptyCell(cell))
                record.setField(F505::year + (row - 1), clockField(row, now));
            else if (row == 1)
                record.setField(F505::year, CellNumber(cell) - kYearBase);   // a year before 2000 does not fit: the save fails
            else if (row == kWeekdayRow)
                record.setField(F505::weekday, OptionCellCode(*context.itemSelect, vb::Trim(cell), 0));
            else
                record.setField(F505::year + (row - 1), CellNumber(cell));
        }
    });
    return true;
}

// ---- MMC 508: row 1 the call limit (16-bit, shown unsigned), row 2 the queue limit; 100 each.

constexpr int kDefaultLimit = 100;

bool isWordSet(const QVariant& stored)
{
    return stored.isValid() && !stored.isNull() && stored.toInt() != -1;
}

// A number 0 to 65535 as the signed word that stores it; any other number does not fit.
int storedWord(qint64 number)
{
    if (number < -32768 || number > 65535)
        throw std::out_of_range("the number does not fit a 16-bit field");
    return ToSigned16(std::int32_t(number));
}

void fillLimits(MmcContext& context)
{
    db::Recordset& table = context.table();
    const bool found = FindTenantRecord(table, context.tenant);
    const QVariant calls = found ? table.field(F508::call_limit) : QVariant();
    setValue(context, 1, isWordSet(calls) ? QString::number(ToUnsigned16(calls.toInt())) : QString::number(kDefaultLimit));
    setValue(context, 2, numberOr(found ? table.field(F508::queue_limit) : QVariant(), QString::number(kDefaultLimit)));
}

bool saveLimits(MmcContext& context)
{
    ReplaceWithOneRecord(
        context,
        [&](db::Recordset& record) {
            record.setField(F508::queue_limit, NumberOrDefault(valueOf(context, 2), kDefaultLimit));
            const QString calls = valueOf(context, 1);
            record.setField(F508::call_limit, IsEmptyCell(calls) ? kDefaultLimit : storedWord(CellNumber(calls)));
        },
        context.tenant);
    return true;
}

// ---- MMC 511: the level mode (code 0) and two levels (10 each).

constexpr int kDefaultLevel = 10;

void fillLevels(MmcContext& context)
{
    db::Recordset* record = firstRecord(context);
    setValue(context, 1, optionOr(context, fieldOf(record, F511::mode), 0));
    for (const int row : {2, 3})
        setValue(context, row, numberOr(fieldOf(record, F511::level1 + (row - 2)), QString::number(kDefaultLevel)));
    alignLabels(context.grid(), context.grid().fixedRows());
}

bool saveLevels(MmcContext& context)
{
    ReplaceWithOneRecord(context, [&](db::Recordset& record) {
        record.setField(F511::mode, optionCodeOf(context, 1, 0));
        for (const int row : {2, 3})
            record.setField(F511::level1 + (row - 2), NumberOrDefault(valueOf(context, row), kDefaultLevel));
    });
    return true;
}

} // namespace

void RegisterSystemValueSheets()
{
    RegisterMmc(504, {fillInterDigitTimer, saveInterDigitTimer});
    RegisterMmc(505, {.fill = fillDateTime, .save = saveDateTime, .rules = RulesOf505()});
    RegisterMmc(508, {fillLimits, saveLimits});
    RegisterMmc(511, {.fill = fillLevels, .save = saveLevels, .rules = RulesOf511()});
}

} // namespace q40
