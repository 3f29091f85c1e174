// MMC 725 and 726: one record per tenant, shown as a column of values; row r is field r.
// A field that is not set, and every row of a tenant without a record, shows the row's default.
#include "core/applicability.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/720/after_edit_720.h"
#include "mmc/720/group_720.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/tenant_record.h"
#include "platform/vb/runtime.h"
#include <algorithm>

namespace q40 {

namespace {

// How a row's stored value becomes cell text and back. For OptionFrom10 the text number is the
// stored value plus 10, so a stored 3 shows item text 13.
enum class RowKind { Option,
                     Number,
                     Text,
                     OptionFrom10 };

// Both tables follow the tenant with one field a row, from row 1.
static_assert(F725::opt1 == F726::opt1);

// Row 1 is opt1, row 2 the field after it, and so on. One mapping serves both tables only while
// the assertion above holds.
int fieldOfRow(int row)
{
    return F725::opt1 + (row - 1);
}

// What differs between the two MMCs. The shared fill and save take these values from here instead
// of testing the MMC number row by row.
struct TenantSheet {
    int valueCol;
    int lastField;   // rows beyond it are not written (255: every field of the record)
    // Used by both the fill and the save, so a row is read and written as the same kind.
    RowKind (*kindOf)(int row);
    int emptyOption;   // what an emptied option row stores
};

RowKind kindOf725(int row)
{
    switch (row) {
    case 2:
    case 14:
    case 21:
    case 22: return RowKind::Number;
    case 12: return RowKind::Text;
    case 20: return RowKind::OptionFrom10;
    default: return RowKind::Option;
    }
}

RowKind kindOf726(int row)
{
    return row <= 5 ? RowKind::Option : RowKind::Text;
}

// MMC 725 never writes past opt25. For MMC 726 the limit of 255 leaves the record's own field
// count to decide.
const TenantSheet kTenantOptions{1, F725::opt25, kindOf725, 255};
const TenantSheet kTenantOptions2{2, 255, kindOf726, 0};

const TenantSheet& sheetOf(int mmc)
{
    return mmc == 725 ? kTenantOptions : kTenantOptions2;
}

QString defaultText(MmcContext& context, int row)
{
    return GetItemText(*context.itemDefault, row);
}

// Turns one stored value into cell text. A text of spaces counts as not set, because it is trimmed
// before the test.
QString valueText(MmcContext& context, RowKind kind, const QVariant& stored, int row)
{
    switch (kind) {
    case RowKind::Option:
        return IsByteNotSet(stored) ? defaultText(context, row) : GetItemText(*context.itemSelect, stored.toInt());
    case RowKind::OptionFrom10:
        return IsByteNotSet(stored) ? defaultText(context, row) : GetItemText(*context.itemSelect, stored.toInt() + 10);
    case RowKind::Number:
        return IsByteNotSet(stored) ? defaultText(context, row) : stored.toString();
    case RowKind::Text:
        return stored.isNull() || vb::Trim(stored.toString()).isEmpty() ? defaultText(context, row) : vb::Trim(stored.toString());
    }
    // Each kind returns above; this only gives a defined result for a value outside the enum.
    return {};
}

// Country 0 shows the caller-id type and the ring timer; country 13 the meter pulse; countries
// 1 and 13 the toll restriction; country 1 has no busy tone row.
void hideRowsByCountry(GridModel& grid)
{
    // The minimum goes to 0 first, so that it does not stand in the way of the zero heights set
    // below.
    grid.setRowHeightMin(0);
    // Rows the grid does not have are skipped. A hidden row stays in the grid with its text, and
    // the save still writes it.
    const auto hide = [&grid](int row) {
        if (row < grid.rows())
            grid.setRowHeight(row, 0);
    };
    // Traced: country 0 hides rows 18 and 19, country 1 hides 13, 18, 22 and 23, country 13 hides
    // 13 and 22, and any other country hides 13, 18, 19 and 22.
    const int country = gCountryId;
    if (country != 0)
        hide(13);
    if (country != 13) {
        hide(18);
        if (country != 1)
            hide(19);
    }
    if (country != 0)
        hide(22);
    if (country == 1)
        hide(23);
}

void fillTenantOptions(MmcContext& context)
{
    const TenantSheet& sheet = sheetOf(context.mmc);
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool found = FindTenantRecord(table, context.tenant);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (!found) {
            grid.setTextMatrix(row, sheet.valueCol, defaultText(context, row));
            continue;
        }
        const int field = fieldOfRow(row);
        // A record with fewer fields than the grid has rows gives an empty value here, so no field
        // past its end is read.
        const QVariant stored = field < table.fieldCount() ? table.field(field) : QVariant();
        grid.setTextMatrix(row, sheet.valueCol, valueText(context, sheet.kindOf(row), stored, row));
    }
    if (context.mmc == 725)
        hideRowsByCountry(grid);
}

bool saveTenantOptions(MmcContext& context)
{
    const TenantSheet& sheet = sheetOf(context.mmc);
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    // The callback captures locals by reference, so it is valid only while this function runs.
    WriteTenantRecord(table, context.tenant, QStringLiteral("tenant_no"), [&](db::Recordset& record) {
        // The smallest of three limits ends the loop: the grid's last row, the sheet's limit and
        // the record's last field. With a grid reaching field 30, a limit of 255 and a record
        // ending at field 27, writing stops at 27.
        const int last = std::min(fieldOfRow(grid.rows() - 1), std::min(sheet.lastField, record.fieldCount() - 1));
        for (int row = grid.fixedRows(); fieldOfRow(row) <= last; ++row) {
            const QString text = vb::Trim(grid.textMatrix(row, sheet.valueCol));
            switch (sheet.kindOf(row)) {
            case RowKind::Option:
                record.setField(fieldOfRow(row), OptionCode(context, text, 0, sheet.emptyOption));
                break;
            case RowKind::OptionFrom10:
                record.setField(fieldOfRow(row), OptionCode(context, text, 10, 255));
                break;
            case RowKind::Number:
                record.setField(fieldOfRow(row), text.isEmpty() ? 255 : ByteNumberOfCell(text));
                break;
            case RowKind::Text:
                // The cell is stored as shown, so a default text that the fill put there becomes
                // the tenant's own value.
                record.setField(fieldOfRow(row), text);
                break;
            }
        }
    });
    return true;
}

} // namespace

// Both MMCs share one fill and one save, which tell them apart by context.mmc. Only 726 brings
// editing rules.
void RegisterTenantOptions_725()
{
    RegisterMmc(725, {.fill = fillTenantOptions, .save = saveTenantOptions, .printKeyIndex = 0});
    RegisterMmc(726, {.fill = fillTenantOptions, .save = saveTenantOptions, .printKeyIndex = 0, .rules = RulesOf726()});
}

} // namespace q40
