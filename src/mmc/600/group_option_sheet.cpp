/*
 * Fills and saves a grid in which a row pairs a group from table 601 with that group's record in
 * the sheet's own table. The fill rebuilds the rows from 601, finds each group's record and turns
 * its fields into text; the save takes the group number back from column 0 and writes the cells
 * under the same key. Both directions choose their conversion through kindOfColumn, so a column is
 * read and written as the same kind. The destination also depends on the kind cell beside it.
 */
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/conversions.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "core/rounding.h"
#include "data/field_positions.h"
#include "mmc/600/editing_rules_600.h"
#include "mmc/600/group_600.h"
#include "mmc/600/group_cells.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"

// MMC 607: the further options of the groups of type 2 of table 601, one row per group in group
// order and one record per tenant and group. Column c shows field c, except the counts (columns 2
// and 3, shown one higher, from V2.46 in fields 22 and 23), the destination (column 7, field 6)
// and its kind (column 6, field 7).
namespace q40 {

namespace {

enum Column { GroupCol = 0,
              StationCol = 1,
              CountACol = 2,
              CountBCol = 3,
              ExitDigitCol = 5,
              KindCol = 6,
              DestinationCol = 7,
              NightPortCol = 13,
              FirstValueCol = 2,
              LastValueCol = 21 };
enum Field { DestinationField = F607::dest,
             KindField = F607::dest_kind,
             ExitDigitField = F607::exit_digit,
             NightPortField = F607::night_port };
// Kinds that change how the destination is encoded; with a kind not listed here it is treated as a
// plain port. The numbers are compared both with the stored field and with the item value of the
// typed kind text, so they must match the data.
enum Kind { NoKind = 0,
            StationGroupKind = 2,
            MemberGroupKind = 3,
            PageKind = 6,
            DigitsKind = 14 };
constexpr int kOptionBase = 20;
constexpr int kStar = 10;
constexpr int kHash = 11;
constexpr int kNoneText = 10000;
constexpr int kAllStationsText = 10001;
constexpr int kAllStationsPort = 2000;
constexpr int kTypeOfGroups = 2;

enum class CellKind { Count,
                      Number,
                      ExitDigit,
                      Kind,
                      Destination,
                      Option,
                      Port };

// Columns without a case fall to Number, so a new option or port column needs its own case here to
// be filled and saved as such.
CellKind kindOfColumn(int col)
{
    switch (col) {
    case CountACol:
    case CountBCol: return CellKind::Count;
    case ExitDigitCol: return CellKind::ExitDigit;
    case KindCol: return CellKind::Kind;
    case DestinationCol: return CellKind::Destination;
    case NightPortCol: return CellKind::Port;
    case 11:
    case 12:
    case 14:
    case 17:
    case 20:
    case 21: return CellKind::Option;
    default: return CellKind::Number;   // 4, 8, 9, 10, 15, 16, 18, 19
    }
}

// Column c shows field c: the first value column the first field after the keys.
int fieldOfColumn(int col) { return F607::count_a + (col - FirstValueCol); }

// The counts stand in fields 22 and 23 from V2.46, in fields 2 and 3 before.
bool countsInWords() { return gDbVersion >= 246; }
// From V2.46 column 3 gives count_a16 + 1, which is field 23; before that it gives field 3.
int countField(int col) { return countsInWords() ? F607::count_a16 + (col - CountACol) : fieldOfColumn(col); }

RecordKeys keyOf(const MmcContext& context, int group)
{
    return {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("grp_no"), group}};
}

// ---- fill
QString destinationText(MmcContext& context, const db::Recordset& record)
{
    const QVariant destination = record.field(DestinationField);
    const QVariant kind = record.field(KindField);
    // An unset field or a kind of 0 leaves the cell empty, since the destination value cannot be
    // read without its kind.
    if (g600::IsWordNotSet(destination) || g600::IsByteNotSet(kind) || kind.toInt() == NoKind)
        return {};
    const int value = destination.toInt();
    switch (kind.toInt()) {
    // Groups are stored without their port base, so it is added for the lookup here and taken off
    // again in destinationStored.
    case StationGroupKind: return GetNumberOfPort(value + gGroupPortBase1, context.tenant);
    case MemberGroupKind: return GetNumberOfPort(value + gGroupPortBase2, context.tenant);
    case PageKind: return QStringLiteral("P") + QString::number(value + 1);
    case DigitsKind: return UnpackDigitWord(value);
    default: return GetNumberOfPort(value, context.tenant);
    }
}

QString cellText(MmcContext& context, int col, const db::Recordset& record)
{
    const QString fallback = g600::DefaultText(context, col);
    switch (kindOfColumn(col)) {
    case CellKind::Count: {
        const QVariant v = record.field(countField(col));
        // The unset mark follows the width of the field. In a word field 255 is a real count and
        // shows as 256.
        const bool notSet = countsInWords() ? g600::IsWordNotSet(v) : g600::IsByteNotSet(v);
        return notSet ? fallback : QString::number(v.toInt() + 1);
    }
    case CellKind::Number:
        return g600::NumberShown(record.field(fieldOfColumn(col)), fallback);
    case CellKind::ExitDigit: {
        const QVariant v = record.field(ExitDigitField);
        if (g600::IsByteNotSet(v))
            return {};
        return v.toInt() == kStar ? QStringLiteral("*") : v.toInt() == kHash ? QStringLiteral("#")
                                                                             : QString::number(v.toInt());
    }
    case CellKind::Kind:
        return g600::OptionShown(context, record.field(KindField), 0, QString());
    case CellKind::Destination:
        return destinationText(context, record);
    case CellKind::Option:
        return g600::OptionShown(context, record.field(fieldOfColumn(col)), kOptionBase, fallback);
    case CellKind::Port: {
        const QVariant v = record.field(NightPortField);
        return g600::IsWordNotSet(v) ? fallback : GetNumberOfPort(v.toInt(), context.tenant);
    }
    }
    return {};
}

void fillGroupOptions(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    auto groups = gDbConfig->openRecordset(
        QStringLiteral("SELECT * FROM 601 WHERE tenant_no = ? AND type = ? ORDER BY grp_no"), {context.tenant, kTypeOfGroups});
    // Dropping to the fixed rows first keeps a repeated fill from appending to the old list.
    grid.setRows(grid.fixedRows());
    for (; !groups->eof(); groups->moveNext()) {
        const int group = groups->field(F601::grp_no).toInt();
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, GroupCol, QString::number(group));
        grid.setTextMatrix(row, StationCol, GetNumberOfPort(group + gGroupPortBase1, context.tenant));
        // The search also leaves the table on the record found, which cellText then reads.
        const bool found = FindKeyedRecord(table, keyOf(context, group));
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            if (!found)
                grid.setTextMatrix(row, col, g600::DefaultText(context, col));
            else if (col >= FirstValueCol && col <= LastValueCol)
                grid.setTextMatrix(row, col, cellText(context, col, table));
        }
    }
}

// ---- save
int itemValue(MmcContext& context, const QString& text)
{
    return context.itemSelect ? GetItemValue(*context.itemSelect, text, false) : 255;
}

// Reverses destinationText: the typed kind decides how the text becomes a stored number. An empty
// kind or the none text gives -1, the unset mark.
int destinationStored(MmcContext& context, const QString& text, const QString& kindText)
{
    if (kindText.isEmpty() || kindText == LoadTitleString(kNoneText))
        return -1;
    switch (itemValue(context, kindText)) {
    case StationGroupKind: return GetPortOfNumber(text, context.tenant) - gGroupPortBase1;
    case MemberGroupKind: return GetPortOfNumber(text, context.tenant) - gGroupPortBase2;
    // The leading letter is dropped and the page is stored from 0: "P3" gives 3 - 1 = 2, which the
    // fill shows as P3 again.
    case PageKind: return ToSigned16(static_cast<int>(roundHalfEven(g600::NumberOfCell(text.mid(1)) - 1)));
    case DigitsKind:
        // Text that is no digit word is refused with an exception before PackDigitWord sees it.
        if (!IsDigitWordText(text))
            throw db::DbError(db::DbErrorCode::TypeMismatch,
                              QStringLiteral("The destination \"%1\" is no number of 1 to 4 digits.").arg(text));
        return PackDigitWord(text);
    default: return GetPortOfNumber(text, context.tenant);
    }
}

void saveCell(MmcContext& context, int row, int col, db::Recordset& record)
{
    const GridModel& grid = context.grid();
    const QString x = grid.textMatrix(row, col).trimmed();
    switch (kindOfColumn(col)) {
    // A typed 5 is stored as 4. An emptied cell becomes -1 in a word field, so the default text
    // shows again; in a byte field the number of the default text, less 1, is stored instead.
    case CellKind::Count:
        if (countsInWords())
            record.setField(countField(col), x.isEmpty() ? -1 : g600::RoundedNumberOfCell(x) - 1);
        else
            record.setField(countField(col), g600::RoundedNumberOfCell(x.isEmpty() ? g600::DefaultText(context, col) : x) - 1);
        return;
    case CellKind::Number:
        // An emptied cell stores 255 rather than the 0 of NumberStored, so the next fill shows the
        // default text again.
        record.setField(fieldOfColumn(col), x.isEmpty() ? 255 : g600::RoundedNumberOfCell(x));
        return;
    case CellKind::ExitDigit:
        record.setField(ExitDigitField, x.isEmpty() ? 255 : x == QLatin1String("*") ? kStar
                                                        : x == QLatin1String("#")   ? kHash
                                                                                    : g600::RoundedNumberOfCell(x));
        return;
    case CellKind::Kind:
        record.setField(KindField, x.isEmpty() ? 0 : itemValue(context, x));
        return;
    case CellKind::Destination:
        record.setField(DestinationField,
                        x.isEmpty() ? -1 : destinationStored(context, x, grid.textMatrix(row, KindCol).trimmed()));
        return;
    case CellKind::Option:
        record.setField(fieldOfColumn(col), g600::OptionStored(context, x, kOptionBase));
        return;
    case CellKind::Port:
        // Both list texts are tested before the lookup, because they stand for fixed values and
        // not for station numbers.
        record.setField(NightPortField, x.isEmpty() || x == LoadTitleString(kNoneText) ? -1
                                        : x == LoadTitleString(kAllStationsText)       ? kAllStationsPort
                                                                                       : GetPortOfNumber(x, context.tenant));
        return;
    }
}

bool saveGroupOptions(MmcContext& context)
{
    const GridModel& grid = context.grid();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int group = g600::RoundedNumberOfCell(grid.textMatrix(row, GroupCol));
        WriteKeyedRecord(context.table(), keyOf(context, group), [&](db::Recordset& record) {
            // The bounds keep fieldOfColumn inside the option fields: column 1 would land on the
            // field before count_a, and column 22 on field 22, the first word count.
            for (int col = std::max(grid.fixedCols(), int(FirstValueCol)); col < grid.cols() && col <= LastValueCol; ++col)
                saveCell(context, row, col, record);
        });
    }
    return true;
}

} // namespace

void RegisterGroupOptionSheet()
{
    RegisterMmc(607, {.fill = fillGroupOptions, .save = saveGroupOptions, .rules = RulesOf607()});
}

} // namespace q40
