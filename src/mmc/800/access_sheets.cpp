// MMC 801, the system password, and MMC 802, the MMC access of each tenant.
#include "core/applicability.h"
#include "core/mmc_list.h"
#include "core/settings.h"
#include "data/field_positions.h"
#include "mmc/800/access_sheets.h"
#include "mmc/800/group_800.h"
#include "mmc/common/keyed_record.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/single_value.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_window.h"

namespace q40 {

namespace {

// The stored password is never shown: its cell shows this mask.
const QString kPasswordMask = QStringLiteral("****");
// Set on the grid by the fill while the cell shows the mask of a stored password; any edit of
// the cell clears it. Only then does a save keep the stored password.
constexpr const char* kMaskShown = "q40PasswordMaskShown";

void fillPassword(MmcContext& context)
{
    db::Recordset& table = context.table();
    bool stored = false;
    if (!table.eof()) {
        table.moveFirst();
        const QVariant password = table.field(F801::password);
        stored = !password.isNull() && !vb::Trim(password.toString()).isEmpty();
    }
    context.grid().setTextMatrix(kSingleValueRow, kSingleValueCol, stored ? kPasswordMask : QString());
    context.grid().setProperty(kMaskShown, stored);
}

bool savePassword(MmcContext& context)
{
    const QString typed = SingleValueCell(context);
    if (context.grid().property(kMaskShown).toBool() && typed == kPasswordMask)
        return true;   // untouched: the stored password stays
    StoreSingleValue(context, typed.isEmpty() ? DefaultSystemPassword() : typed);
    context.grid().setProperty(kMaskShown, false);
    return true;
}

// The first MMC of the hundred the group selector shows (100, 200 ... 700).
int hundredOf(int group)
{
    return (group + 1) * 100;
}

void fillAccess(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    grid.setRows(grid.fixedRows());
    const int first = hundredOf(context.group);
    for (const MmcListEntry& entry : gMmcList) {
        if (entry.mmc_no > 999)
            continue;
        const QString key = entry.text.left(3);
        bool numeric = false;
        const int number = key.toInt(&numeric);
        if (!numeric || number < first || number > first + 99)
            continue;
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, key);
        table.findFirst(db::Criteria::eq(QStringLiteral("mmc_no"), key));
        int code = 0;
        if (!table.noMatch()) {
            const QVariant stored = table.field(F802::tenant1 + context.tenant);
            if (stored.isNull())
                throw db::DbError(db::DbErrorCode::Generic, QStringLiteral("802: no access code of MMC %1").arg(key));
            code = stored.toInt();
        }
        grid.setTextMatrix(row, 1, GetItemText(*context.itemSelect, code));
    }
}

bool saveAccess(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QString key = vb::Trim(grid.textMatrix(row, 0));
        const QString text = vb::Trim(grid.textMatrix(row, 1));
        WriteKeyedRecord(table, {{QStringLiteral("mmc_no"), key}}, [&](db::Recordset& record) {
            record.setField(F802::tenant1 + context.tenant, text.isEmpty() ? 0 : GetItemValue(*context.itemSelect, text, false));
        });
    }
    return true;
}

} // namespace

void MarkPasswordEdited(GridModel& grid)
{
    grid.setProperty(kMaskShown, false);
}

void RegisterAccessSheets()
{
    RegisterMmc(801, {.fill = fillPassword, .save = savePassword, .buttonsOff = {SheetButton::Print}, .rules = RulesOf801()});
    RegisterMmc(802, {.fill = fillAccess,
                      .save = saveAccess,
                      .layOut = [](SheetSurface& sheet, int, int) {
                          for (int n = 100; n <= 700; n += 100)
                              sheet.cboGroup().addItem(QString::number(n));
                      },
                      .printKeyIndex = 0});
}

} // namespace q40
