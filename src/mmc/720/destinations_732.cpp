// MMC 732 (twelve destination tables per tenant) and MMC 733 (the tenant's plans): a
// destination is a kind from the value list and a value whose form the kind decides.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/conversions.h"
#include "core/destination_kinds.h"
#include "core/lang.h"
#include "core/open_database.h"
#include "core/port_lookup.h"
#include "core/rounding.h"
#include "data/field_positions.h"
#include "mmc/720/after_edit_720.h"
#include "mmc/720/group_720.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include <algorithm>

namespace q40 {

namespace {

// Title string that stands for "no kind" in a kind cell; namesNoKind treats it like an empty cell.
constexpr int kTextNoKind = 10000;

using namespace destination;

// Destination values are words whose unset mark is -1, unlike the byte fields beside them, where
// 255 is written for an empty cell.
bool isWordNotSet(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == -1;
}

QString letterOf(int kind)
{
    switch (kind) {
    case kKindBusy: return QStringLiteral("B");
    case kKindCallback: return QStringLiteral("C");
    case kKindDisconnect: return QStringLiteral("D");
    default: return QString();
    }
}

// Turns a stored destination into its cell text; destinationValue is the way back, so a form
// changed in one must be changed in the other. The kind alone settles what the number means, hence
// a value must not be shown without its kind.
QString destinationText(int kind, const QVariant& stored, int tenant, DestinationForms forms)
{
    const DestinationForm form = FormOf(kind, forms);
    // This test comes before the switch because letter kinds are stored with -1: their letter
    // comes from the kind alone, while any other form without a value shows an empty cell.
    if (isWordNotSet(stored))
        return form == DestinationForm::Letter ? letterOf(kind) : QString();
    const int value = stored.toInt();
    switch (form) {
    case DestinationForm::GroupNumber: return GetNumberOfPort(value + gGroupPortBase1, tenant);
    // Pilots are stored from 0 and shown from 1, so a stored 4 reads "P5". Speed-dial numbers
    // below are shown unshifted.
    case DestinationForm::Pilot: return QStringLiteral("P") + QString::number(ToUnsigned16(value) + 1);
    case DestinationForm::Digits: return UnpackDigitWord(value);
    case DestinationForm::SpeedDial: return QStringLiteral("SPD") + QString::number(ToUnsigned16(value));
    default: return GetNumberOfPort(value, tenant);   // a value beside any other kind is read as a port
    }
}

// Fits a typed number into the signed 16-bit field. 40000 has room there only as -25536, which is
// why destinationText reads pilot and speed-dial words as unsigned.
std::int16_t wordOf(double number)
{
    return ToSigned16(static_cast<std::int32_t>(roundHalfEven(number)));
}

// The value stored for a destination; -1 for an empty cell and for a station or group that
// has no number in the tenant (a missing group stores "not set", not -1 less the group base).
int destinationValue(int kind, const QString& text, int tenant, DestinationForms forms)
{
    // Needed above all for speed dial: an empty cell would otherwise be read as number 0 and come
    // back as "SPD0".
    if (text.isEmpty())
        return -1;
    switch (FormOf(kind, forms)) {
    case DestinationForm::GroupNumber: {
        const int port = GetPortOfNumber(text, tenant);
        return port < 0 ? -1 : port - gGroupPortBase1;
    }
    // Drops the "P" and undoes the shift of destinationText: "P5" is stored as 4.
    case DestinationForm::Pilot: return wordOf(vb::Val(text.mid(1)) - 1);
    case DestinationForm::Digits: return PackDigitWord(text);
    case DestinationForm::Letter: return -1;
    case DestinationForm::SpeedDial: return wordOf(vb::Val(text.mid(3)));   // stored as shown, so an unchanged save keeps it
    default: return GetPortOfNumber(text, tenant);
    }
}

bool namesNoKind(const QString& kindText)
{
    return kindText.isEmpty() || kindText == LoadTitleString(kTextNoKind);
}

// ---- MMC 732

void fillDestinationTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto records = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 732 WHERE tenant_no = ? and table_no = ?"),
                                                  {context.tenant, context.group});
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        // Sheet row 1 is entry 0, so the lookup goes by the entry number and not by the order of
        // the records.
        records->findFirst(db::Criteria::eq(QStringLiteral("entry_no"), row - 1));
        if (records->noMatch()) {
            // The sheet may still hold the texts of the table shown before, so a row without a
            // record has to be emptied.
            for (int col = grid.fixedCols(); col < grid.cols(); ++col)
                grid.setTextMatrix(row, col, QString());
            continue;
        }
        const QVariant key = records->field(F732::digits);
        grid.setTextMatrix(row, 1, key.isNull() ? QString() : vb::Trim(key.toString()));
        const QVariant kind = records->field(F732::kind);
        // The value cannot be read without a kind; the key stays visible and both cells after it
        // are emptied.
        if (IsByteNotSet(kind)) {
            grid.setTextMatrix(row, 2, QString());
            grid.setTextMatrix(row, 3, QString());
            continue;
        }
        grid.setTextMatrix(row, 2, GetItemText(*context.itemSelect, kind.toInt()));
        grid.setTextMatrix(row, 3, destinationText(kind.toInt(), records->field(F732::value), context.tenant, kTableForms));
    }
}

// Replaces the whole table of this tenant: its records are deleted, then each row with a key is
// written anew. Rows without a key are dropped and the rest close up, so keys in rows 1 and 3
// become entries 0 and 1 and appear in rows 1 and 2 at the next fill.
bool saveDestinationTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Database& config = ConfigDatabase();
    const QVariantList owner{context.tenant, context.group};
    config.execute(QStringLiteral("DELETE * FROM 732 WHERE tenant_no = ? and table_no = ?"), owner);
    auto records = config.openRecordset(QStringLiteral("SELECT * FROM 732 WHERE tenant_no = ? and table_no = ?"), owner);
    int entry = 0;
    // Takes the entry number from the running counter by reference, so the counter must be raised
    // after the call, not before.
    const auto add = [&](const QString& key, int kind, int value) {
        records->addNew();
        records->setField(F732::tenant_no, context.tenant);
        records->setField(F732::table_no, context.group);
        records->setField(F732::entry_no, entry);
        records->setField(F732::digits, key);
        records->setField(F732::kind, kind);
        records->setField(F732::value, value);
        records->update();
    };
    for (int row = 1; row < grid.rows(); ++row) {
        const QString key = vb::Trim(grid.textMatrix(row, 1));
        if (key.isEmpty())
            continue;
        const QString kindText = vb::Trim(grid.textMatrix(row, 2));
        if (namesNoKind(kindText)) {
            // Without a kind the text in the value column has no meaning and is not stored.
            add(key, kKindNone, -1);
        } else {
            const int kind = GetItemValue(*context.itemSelect, kindText, false);
            add(key, kind, destinationValue(kind, vb::Trim(grid.textMatrix(row, 3)), context.tenant, kTableForms));
        }
        ++entry;
    }
    if (entry == 0)
        add(QString(), kKindNone, -1);   // the placeholder of an emptied table
    return true;
}

// ---- MMC 733: column c holds field c + 1.

int fieldOfPlanCol(int col)
{
    // Relies on the fields of table 733 following num2 in the order of the sheet columns: column 1
    // is num2 itself, column 10 the ninth field after it.
    return F733::num2 + (col - 1);
}

// How a plan column is stored and shown. FromOne is a byte counted from 0 and shown from 1,
// AsStored is a byte shown unshifted, Option is an item of the value list behind an offset, and
// Destination depends on the Kind in the column to its left.
enum class PlanCell { FromOne,
                      Kind,
                      Destination,
                      AsStored,
                      Option };

// Each Kind column must be followed directly by its Destination, as both reading and saving look
// one column to the left. The columns not named here, such as 1 to 9, 12 and 23, are FromOne.
PlanCell planCellOf(int col)
{
    switch (col) {
    case 10:
    case 13:
    case 16:
    case 19: return PlanCell::Kind;
    case 11:
    case 14:
    case 17:
    case 20: return PlanCell::Destination;
    case 21:
    case 24: return PlanCell::AsStored;
    case 22: return PlanCell::Option;
    default: return PlanCell::FromOne;
    }
}

// Kinds and options share one value list, with the options starting at item 20: a stored option 2
// shows the text of item 22.
constexpr int kOptionBase = 20;
constexpr int kLastPlanCol = 25;

// Unset bytes do not all look alike: a FromOne cell is empty, an AsStored cell shows "0", and Kind
// and Option cells show the first item of their part of the list.
QString planCellText(MmcContext& context, db::Recordset& record, int col)
{
    const QVariant stored = record.field(fieldOfPlanCol(col));
    switch (planCellOf(col)) {
    case PlanCell::FromOne: return IsByteNotSet(stored) ? QString() : QString::number(stored.toInt() + 1);
    case PlanCell::Kind: return GetItemText(*context.itemSelect, IsByteNotSet(stored) ? 0 : stored.toInt());
    case PlanCell::AsStored: return IsByteNotSet(stored) ? QStringLiteral("0") : stored.toString();
    case PlanCell::Option: return GetItemText(*context.itemSelect, IsByteNotSet(stored) ? kOptionBase : stored.toInt() + kOptionBase);
    case PlanCell::Destination: {
        const QVariant kind = record.field(fieldOfPlanCol(col - 1));   // the kind is the column before
        if (IsByteNotSet(kind) || kind.toInt() == kKindNone)
            return QString();
        return destinationText(kind.toInt(), stored, context.tenant, kPlanForms);
    }
    }
    return {};
}

// Gives the value to store for a cell, the reverse of planCellText. Empty number cells become 255,
// the byte for "not set", an empty kind becomes 0, and a destination without a kind becomes -1.
QVariant planCellValue(MmcContext& context, int row, int col)
{
    const GridModel& grid = context.grid();
    const QString text = vb::Trim(grid.textMatrix(row, col));
    switch (planCellOf(col)) {
    case PlanCell::FromOne: return text.isEmpty() ? 255 : ByteNumberOfCell(text, 1);
    case PlanCell::AsStored: return text.isEmpty() ? 255 : ByteNumberOfCell(text);
    case PlanCell::Kind: return text.isEmpty() ? 0 : GetItemValue(*context.itemSelect, text, false);
    case PlanCell::Option: return OptionCode(context, text, kOptionBase, 0);
    case PlanCell::Destination: {
        // The kind is taken from the sheet, not from a record, because savePlans has already
        // deleted the old records.
        const QString kindText = vb::Trim(grid.textMatrix(row, col - 1));
        if (namesNoKind(kindText))
            return -1;
        const int kind = GetItemValue(*context.itemSelect, kindText, false);
        return destinationValue(kind, text, context.tenant, kPlanForms);
    }
    }
    return {};
}

void fillPlans(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto records = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 733 WHERE tenant_no = ?"), {context.tenant});
    const int lastCol = std::min(grid.cols() - 1, kLastPlanCol);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row - 1));
        // Plans count from 0 and start in sheet row 2, which is labelled 1; savePlans uses the
        // same shift of 2.
        records->findFirst(db::Criteria::eq(QStringLiteral("plan_no"), row - 2));
        for (int col = grid.fixedCols(); col <= lastCol; ++col) {
            // A plan without a record shows the default text of each column instead of blanks, and
            // the next save stores these defaults as its values.
            grid.setTextMatrix(row, col, records->noMatch() ? GetItemText(*context.itemDefault, col) : planCellText(context, *records, col));
        }
    }
}

// Writes a record for every plan row, filled in or not. The plan number comes from the row, so
// unlike the entries of MMC 732 the plans never close up.
bool savePlans(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Database& config = ConfigDatabase();
    config.execute(QStringLiteral("DELETE * FROM 733 WHERE tenant_no = ?"), {context.tenant});
    auto records = config.openRecordset(QStringLiteral("SELECT * FROM 733 WHERE tenant_no = ?"), {context.tenant});
    // Must be the same limit as in fillPlans: the delete has removed whole records, and columns
    // left out here are not written back.
    const int lastCol = std::min(grid.cols() - 1, kLastPlanCol);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        records->addNew();
        records->setField(F733::tenant_no, context.tenant);
        records->setField(F733::plan_no, row - 2);
        for (int col = grid.fixedCols(); col <= lastCol; ++col)
            records->setField(fieldOfPlanCol(col), planCellValue(context, row, col));
        records->update();
    }
    return true;
}

} // namespace

void RegisterDestinations_732()
{
    // Only 732 gets numbered entries: its records are kept by tenant and table, the latter taken
    // from context.group, while 733 has one set of plans per tenant.
    RegisterMmc(732, {.fill = fillDestinationTable, .save = saveDestinationTable, .layOut = NumberEntries(1, 12), .printKeyIndex = 0, .rules = RulesOf732()});
    RegisterMmc(733, {.fill = fillPlans, .save = savePlans, .printKeyIndex = 0, .rules = RulesOf733()});
}

} // namespace q40
