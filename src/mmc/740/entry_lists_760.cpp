// Per-tenant entry lists: named option rows whose entries keep their row numbers (760), and
// option, decimal value and text rows, every row stored (761).
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/740/group_740.h"
#include "mmc/common/cell_refusal.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"

namespace q40 {

using mmc740::Cell;

namespace {

// The query keeps one tenant's rows, so findEntry can search by entry_no alone without meeting
// another tenant's entry of the same number. The MMC number is itself the table name; the tenant
// is bound as a parameter.
std::unique_ptr<db::Recordset> recordsOfTenant(int mmc, int tenant)
{
    return gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE tenant_no = ?").arg(mmc), {tenant});
}

// On true the recordset stands on the entry found, and the callers read its fields straight away.
// After false no field may be read, which is why both fills test the result first.
bool findEntry(db::Recordset& records, int entry)
{
    records.findFirst(db::Criteria::eq(QStringLiteral("entry_no"), entry));
    return !records.noMatch();
}

// ---- MMC 760: grid row r holds entry r - FixedRows; option column c is field c + 2.

constexpr int kNameCol = 1;

int fieldOfOptionCol(int c)
{
    // Relies on the option fields following option1 without a gap: column 2 gives option1, column
    // 3 the field after it.
    return F760::option1 + (c - (kNameCol + 1));
}

void fill760(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto records = recordsOfTenant(760, context.tenant);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int entry = row - grid.fixedRows();
        grid.setTextMatrix(row, 0, QString::number(entry));
        const QString name = findEntry(*records, entry) ? TextCellText(records->field(F760::name)) : QString();
        grid.setTextMatrix(row, kNameCol, name);
        // A blank name also stands for an entry that was not found, so the options are left blank
        // without touching the recordset.
        for (int c = kNameCol + 1; c < grid.cols(); ++c)
            grid.setTextMatrix(row, c, name.isEmpty() ? QString() : OptionText(context, records->field(fieldOfOptionCol(c)), 0));
    }
}

bool save760(MmcContext& context)
{
    GridModel& grid = context.grid();
    // The tenant's records are deleted first and then written anew, so a row whose name was
    // cleared loses its record. The tenant must be passed: with a null pointer DeleteRecordsOf
    // empties the table for every tenant.
    mmc740::DeleteRecordsOf(760, &context.tenant);
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QString name = Cell(grid, row, kNameCol);
        if (name.isEmpty())
            continue;
        table.addNew();
        table.setField(F760::tenant_no, context.tenant);
        // The number comes back from column 0, where fill760 put it, so skipped rows leave gaps:
        // with only the first and third rows named, entries 0 and 2 are stored.
        table.setField(F760::entry_no, int(vb::Val(grid.textMatrix(row, 0))));
        table.setField(F760::name, name);
        for (int c = kNameCol + 1; c < grid.cols(); ++c)
            table.setField(fieldOfOptionCol(c), OptionCode(context, Cell(grid, row, c), 0, 0));
        table.update();
    }
    return true;
}

// ---- MMC 761: the option's low four bits, the value in hundredths, and in three-decimal mode
// the thousandths digit in the option's high four bits.

constexpr int kOptionCol = 1;
constexpr int kValueCol = 2;
constexpr int kTextCol = 3;
constexpr int kThousandthsText = 30951;   // a thousandths digit needs an option of the list

bool threeDecimals()
{
    return gDbVersion >= 246 && gCountryId == 1;
}

// Turns the stored pair back into the text parseValue reads. Hundredths 1234 with option 83 give
// "12.34", then 83 / 16 = 5 makes it "12.345" in three-decimal mode; hundredths 5 are padded to
// "0.05". With a null option no third decimal is added.
QString valueText(const QVariant& hundredths, const QVariant& option)
{
    if (hundredths.isNull() || !hundredths.isValid())
        return QStringLiteral("0");
    const int value = hundredths.toInt();
    QString text = QStringLiteral("%1.%2").arg(value / 100).arg(value % 100, 2, 10, QLatin1Char('0'));
    // An option that is not set (255) carries no thousandths digit: the value shows .xx0.
    if (threeDecimals() && !option.isNull() && option.isValid())
        text += QString::number(IsByteNotSet(option) ? 0 : option.toInt() / 16);
    return text;
}

void fill761(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto records = recordsOfTenant(761, context.tenant);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        // Column 0 shows the row number and the entry is one less, the same step save761 takes:
        // row 5 shows 5 and holds entry 4.
        if (!findEntry(*records, row - 1)) {
            grid.setTextMatrix(row, kOptionCol, GetItemText(*context.itemSelect, 0));
            grid.setTextMatrix(row, kValueCol, threeDecimals() ? QStringLiteral("0.000") : QStringLiteral("0.00"));
            grid.setTextMatrix(row, kTextCol, QString());
            continue;
        }
        const QVariant option = records->field(F761::option);
        int code = 0;
        // From version 246 the high four bits may hold the thousandths digit, so they are masked
        // off before the list lookup: 83 becomes option 3. An option that is not set keeps code 0.
        if (!IsByteNotSet(option))
            code = gDbVersion < 246 ? option.toInt() : (option.toInt() & 15);
        grid.setTextMatrix(row, kOptionCol, GetItemText(*context.itemSelect, code));
        grid.setTextMatrix(row, kValueCol, valueText(records->field(F761::value), option));
        grid.setTextMatrix(row, kTextCol, TextCellText(records->field(F761::text)));
    }
}

struct Value761 {
    int hundredths = 0;
    int thousandths = 0;
};

// Splits the text at the point: "12.345" gives 12 * 100 + 34 = 1234 hundredths and 5 thousandths.
// The "0" that valueText writes for a missing value has no point and comes back as 0.
Value761 parseValue(const QString& text)
{
    Value761 value;
    if (text.isEmpty())
        return value;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) {
        value.hundredths = int(vb::Val(text));
        return value;
    }
    value.hundredths = int(vb::Val(text.left(point)) * 100 + vb::Val(text.mid(point + 1, 2)));
    // Whatever follows the second decimal is read as one number, so "1.2345" gives 45, which
    // save761 refuses as too large for four bits.
    if (text.size() > point + 3)
        value.thousandths = int(vb::Val(text.mid(point + 3)));
    return value;
}

bool save761(MmcContext& context)
{
    GridModel& grid = context.grid();
    mmc740::DeleteRecordsOf(761, &context.tenant);
    db::Recordset& table = context.table();
    // No row is skipped here, so a row left at its defaults gets a record too.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const Value761 value = parseValue(Cell(grid, row, kValueCol));
        const QString optionText = Cell(grid, row, kOptionCol);
        const int code = optionText.isEmpty() ? 0 : GetItemValue(*context.itemSelect, optionText, false);
        // 255 marks the option as not set and leaves no bits for a digit: refuse rather than
        // store a code the system would read as another option.
        if (value.thousandths != 0 && (code > 15 || value.thousandths > 15))
            RefuseCell(CellName(grid, row, kOptionCol), LoadTitleString(kThousandthsText).arg(optionText));
        table.addNew();
        table.setField(F761::tenant_no, context.tenant);
        table.setField(F761::entry_no, int(vb::Val(grid.textMatrix(row, 0))) - 1);
        table.setField(F761::value, value.hundredths);
        // Packs both parts into one number, the reverse of valueText and the mask in fill761:
        // digit 5 with option 3 gives 5 * 16 + 3 = 83. Without a digit the code is stored
        // unchanged, so 255 stays 255.
        table.setField(F761::option, value.thousandths * 16 + code);
        table.setField(F761::text, Cell(grid, row, kTextCol));
        table.update();
    }
    return true;
}

} // namespace

void RegisterEntryLists_760()
{
    RegisterMmc(760, {.fill = fill760, .save = save760, .printKeyIndex = 0});
    RegisterMmc(761, {.fill = fill761, .save = save761, .printKeyIndex = 0, .rules = RulesOf761()});
}

} // namespace q40
