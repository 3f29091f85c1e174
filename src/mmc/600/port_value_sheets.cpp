#include "core/applicability.h"
#include "core/conversions.h"
#include "core/port_lookup.h"
#include "core/rounding.h"
#include "data/field_positions.h"
#include "mmc/600/editing_rules_600.h"
#include "mmc/600/group_600.h"
#include "mmc/600/group_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/db_error.h"
#include "sheet/exception_lists.h"

// The sheets of one value per port (column 2, field 1): MMC 608 and 609 an amount kept as a
// 16-bit bit pattern, 611 and 612 a status code, 614 a number counted from one on the sheet (its
// pages, stations and trunks, are the line types 6140 and 6141), 616 a second port.
namespace q40 {

namespace {

constexpr int kValueCol = 2;
constexpr int kValueField = F608::amount;
static_assert(F609::amount == kValueField && F611::status == kValueField && F612::status == kValueField && F614::value == kValueField && F616::second_port == kValueField);
constexpr int kPagesOf614 = 6140;

struct PortValue {
    std::function<QString(MmcContext&, const db::Recordset* record)> shown;
    std::function<QVariant(MmcContext&, const QString& cell, const db::Recordset& record)> stored;
};

void fillPortValues(MmcContext& context, int key, const PortValue& value)
{
    g600::LayOutPorts(context, key);
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const bool found = FindPortRecord(table, PortOfRow(grid, row));
        grid.setTextMatrix(row, kValueCol, value.shown(context, found ? &table : nullptr));
    }
}

bool savePortValues(MmcContext& context, const PortValue& value)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        record.setField(kValueField, value.stored(context, grid.textMatrix(row, kValueCol).trimmed(), record));
    });
    return true;
}

MmcProcs procsOf(PortValue value, bool pagedByGroup = false)
{
    return {[value, pagedByGroup](MmcContext& context) {
                fillPortValues(context, pagedByGroup ? kPagesOf614 + context.group : context.mmc, value);
            },
            [value](MmcContext& context) { return savePortValues(context, value); }};
}

QVariant fieldOf(const db::Recordset* record)
{
    return record ? record->field(kValueField) : QVariant();
}

// 608, 609: 0 to 65535, stored with the bits of a signed 16-bit number.
const PortValue kAmount{
    [](MmcContext&, const db::Recordset* record) {
        const QVariant v = fieldOf(record);
        return g600::IsWordNotSet(v) ? QStringLiteral("0") : QString::number(ToUnsigned16(v.toInt()));
    },
    [](MmcContext&, const QString& cell, const db::Recordset&) -> QVariant {
        if (cell.isEmpty())
            return 0;
        const int amount = g600::RoundedNumberOfCell(cell);
        if (amount < 0 || amount > 65535)
            throw db::DbError(db::DbErrorCode::Overflow, QStringLiteral("%1 is not a number from 0 to 65535.").arg(cell));
        return ToSigned16(amount);
    }};

// 611, 612: a code of the value list; not set shows the text of code 0.
const PortValue kStatus{
    [](MmcContext& context, const db::Recordset* record) {
        const QVariant v = fieldOf(record);
        return g600::ListText(context, g600::IsByteNotSet(v) ? 0 : v.toInt());
    },
    [](MmcContext& context, const QString& cell, const db::Recordset&) -> QVariant {
        if (cell.isEmpty())
            return 0;
        return context.itemSelect ? GetItemValue(*context.itemSelect, cell, false) : 255;
    }};

// 614: stored one less than shown; not set shows nothing.
const PortValue kNumberFromOne{
    [](MmcContext&, const db::Recordset* record) {
        const QVariant v = fieldOf(record);
        return g600::IsWordNotSet(v) ? QString() : QString::number(ToUnsigned16(v.toInt()) + 1);
    },
    [](MmcContext&, const QString& cell, const db::Recordset&) -> QVariant {
        if (cell.isEmpty())
            return -1;
        return ToSigned16(static_cast<int>(roundHalfEven(g600::NumberOfCell(cell) - 1)));
    }};

// 616: a port shown as its station number in the tenant. A port without a number in the tenant
// shows nothing; left so, it keeps its port (it may be numbered in the other tenant).
const PortValue kSecondPort{
    [](MmcContext& context, const db::Recordset* record) { return StationCellText(fieldOf(record), context.tenant); },
    [](MmcContext& context, const QString& cell, const db::Recordset& record) -> QVariant {
        if (cell.isEmpty()) {
            const QVariant kept = record.field(kValueField);
            const bool hidden = !g600::IsWordNotSet(kept) && GetNumberOfPort(kept.toInt(), context.tenant).isEmpty();
            return hidden ? kept.toInt() : -1;
        }
        return StationCellPort(cell, context.tenant);
    }};

} // namespace

void RegisterPortValueSheets()
{
    RegisterMmc(608, WithRules(procsOf(kAmount), RulesOf608()));
    RegisterMmc(609, WithRules(procsOf(kAmount), RulesOf609()));
    RegisterMmc(611, WithRules(procsOf(kStatus), RulesOf611()));
    RegisterMmc(612, WithRules(procsOf(kStatus), RulesOf612()));
    MmcProcs pages614 = procsOf(kNumberFromOne, true);
    pages614.layOut = [](SheetSurface& sheet, int, int) { AddItemTextEntries(sheet.cboGroup(), 614, {0, 1}); };
    RegisterMmc(614, WithRules(std::move(pages614), RulesOf614()));
    RegisterMmc(616, procsOf(kSecondPort));
}

} // namespace q40
