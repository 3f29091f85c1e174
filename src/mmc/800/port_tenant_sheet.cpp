// MMC 803: the tenant of each port of the cards of one cabinet.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/800/group_800.h"
#include "mmc/common/keyed_record.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "rules/rule_text.h"
#include "sheet/card_slots.h"
#include "sheet/exception_lists.h"

namespace q40 {

namespace {

constexpr int kSlotCol = 0;
constexpr int kPositionCol = 1;
constexpr int kDeviceCol = 2;
constexpr int kTenantCol = 3;
constexpr int kNotSet = 255;
constexpr int kFirstCardSlots = 6;   // the slots whose ports are listed

db::Criteria portOfSlot(const QVariant& cabinet, const QVariant& slot, const QVariant& position)
{
    return db::Criteria::eq(QStringLiteral("cabinet_no"), cabinet) && db::Criteria::eq(QStringLiteral("slot_no"), slot)
           && db::Criteria::eq(QStringLiteral("port_no"), position);
}

// The tenant table 803 gives the port; nullopt when it has no record or the tenant is not set.
std::optional<int> assignedTenant(db::Recordset& tenants, const QVariant& cabinet, const QVariant& slot, const QVariant& position)
{
    tenants.findFirst(portOfSlot(cabinet, slot, position));
    if (tenants.noMatch())
        return std::nullopt;
    const QVariant tenant = tenants.field(QStringLiteral("tenant_no"));
    if (tenant.isNull() || tenant.toInt() == kNotSet)
        return std::nullopt;
    return tenant.toInt();
}

// Each port shows its record's tenant; a port without one shows the tenant its station numbers
// are held in (an empty table moves no station into another tenant), the column's default text
// for the first.
void fillPortTenants(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& tenants = context.table();
    auto ports = gDbConfig->openRecordset(
        QStringLiteral("SELECT * FROM 8061 WHERE cabinet = ? and slot < ? ORDER BY port_no"),
        {context.group, kFirstCardSlots});
    grid.setRows(grid.fixedRows());
    for (; !ports->eof(); ports->moveNext()) {
        const QVariant device = ports->field(F8061::device_id);
        if (device.isNull() || device.toInt() == kNoDevice)
            continue;
        const int row = grid.rows();
        grid.setRows(row + 1);
        const QVariant slot = ports->field(QStringLiteral("slot"));
        const QVariant position = ports->field(QStringLiteral("port"));
        grid.setTextMatrix(row, kSlotCol, QString::number(slot.toInt() + 1));
        grid.setTextMatrix(row, kPositionCol, QString::number(position.toInt() + 1));
        grid.setTextMatrix(row, kDeviceCol, DeviceNameOf(device.toInt(), DeviceRow::FirstRowOfCode));
        const std::optional<int> tenant = assignedTenant(tenants, ports->field(QStringLiteral("cabinet")), slot, position);
        const int shown = tenant ? *tenant : TenantOfUnassignedPort(ports->field(F8061::port_no).toInt());
        grid.setTextMatrix(row, kTenantCol,
                           tenant || shown != 0 ? QString::number(shown + 1) : GetItemText(*context.itemDefault, kTenantCol));
    }
}

// The tenant a port had before the save: its record's, or where its station numbers are held.
int tenantBefore(db::Recordset& tenants, int cabinet, int slot, int position, int port)
{
    const std::optional<int> tenant = assignedTenant(tenants, cabinet, slot, position);
    return tenant ? *tenant : TenantOfUnassignedPort(port);
}

// Saves the tenant of each port; a port moved to the other tenant loses its station number in
// the tenant it leaves, and the port-to-tenant map follows at once. A port whose tenant stays
// keeps both numbers: a save without an edit changes no station number.
bool savePortTenants(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& tenants = context.table();
    auto plan = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724"));
    std::vector<std::pair<int, int>> portTenants;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int slot = int(rules::LeadingNumber(grid.textMatrix(row, kSlotCol))) - 1;
        const int position = int(rules::LeadingNumber(grid.textMatrix(row, kPositionCol))) - 1;
        const QString text = vb::Trim(grid.textMatrix(row, kTenantCol));
        const int tenant = text.isEmpty() ? 0 : int(rules::LeadingNumber(text)) - 1;
        const int first = GetFirstPortOfSlot(context.group, slot);
        const int port = first + position;
        const bool moved = first >= 0 && tenantBefore(tenants, context.group, slot, position, port) != tenant;
        tenants.findFirst(portOfSlot(context.group, slot, position));
        EditOrAddRecord(
            tenants, !tenants.noMatch(),
            [&](db::Recordset& record) {
                record.setField(F803::cabinet_no, context.group);
                record.setField(F803::slot_no, slot);
                record.setField(F803::port_no, position);
            },
            [tenant](db::Recordset& record) { record.setField(F803::tenant_no, tenant); });

        if (first < 0)
            continue;   // a slot without a range has no port number
        plan->findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
        if (moved && !plan->noMatch()) {
            plan->edit();
            plan->setField(tenant == 1 ? F724::tenant1_no : F724::tenant2_no, QString());
            plan->update();
        }
        portTenants.emplace_back(port, tenant);
    }
    for (const auto& [port, tenant] : portTenants) {
        if (port <= gPortTenant.size() - 1)
            gPortTenant.set(port, std::uint8_t(tenant));
    }
    return true;
}

} // namespace

void RegisterPortTenantSheet()
{
    RegisterMmc(803, {.fill = fillPortTenants,
                      .save = savePortTenants,
                      .layOut = NumberEntries(1, 2),
                      .findColumn = ColumnBeforeLastFixed,
                      .printKeyIndex = 0});
}

} // namespace q40
