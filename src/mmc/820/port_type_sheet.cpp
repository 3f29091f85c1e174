// MMC 822: the type of each virtual-extension port that has a station number in the sheet's
// tenant, with the device code the type stands for. The save keeps the port's device code in
// the port table and the number plan in step with its type, by the rule the virtual cabinet
// follows too (mmc/common/virtual_port_device.h): the standard type leaves the device of the
// card at the port's place.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/port_device.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/virtual_port_device.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

constexpr int kPortCol = 0;
constexpr int kDeviceCol = 1;
constexpr int kStationCol = 2;
constexpr int kTypeCol = 3;
constexpr int kTypeField = F822::PORT_TYPE;
constexpr int kTypeCount = 14;
constexpr int kEmptyType = 0;

// The port's type; nullopt when it has no record, or its type is not set or no type the
// device table knows (such a type shows as not set rather than stopping the fill).
std::optional<int> typeOfPort(db::Recordset& table, int port)
{
    const db::Recordset* record = KeyedRecord(table, QStringLiteral("port_no"), port);
    if (!record)
        return std::nullopt;
    const QVariant type = record->field(kTypeField);
    if (IsByteNotSet(type) || type.toInt() < 0 || type.toInt() >= kTypeCount)
        return std::nullopt;
    return type.toInt();
}

// The device a type gives the port; where the rule leaves the port's device as it is, the
// device the port holds.
std::optional<int> deviceOfType(const VirtualPortDevices& devices, int port, int type)
{
    return devices.deviceOf(port, devices.cardOf(port), {.extension = type, .phone = std::nullopt});
}

QString deviceText(const VirtualPortDevices& devices, int port, int type)
{
    if (const auto device = deviceOfType(devices, port, type))
        return QString::number(*device);
    auto plan = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = ?"), {port});
    return plan->eof() ? QString() : plan->field(F724::Device).toString();
}

void fillPortTypes(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    grid.setRows(grid.fixedRows());
    const VirtualPortDevices devices(*gDbConfig);
    auto ranges = gDbSheetInfo->openRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE syskind = ? and grp_name = 'VIRTUAL-EXT'"), {gSystemIndex});
    for (; !ranges->eof(); ranges->moveNext()) {
        if (!IsRowApplicable(*ranges))
            continue;
        const int first = ranges->field(QStringLiteral("Start")).toInt();
        const int last = ranges->field(QStringLiteral("End")).toInt();
        for (int port = first; port <= last; ++port) {
            const QString number = GetNumberOfPort(port, context.tenant);
            if (vb::Trim(number).isEmpty())
                continue;
            const int row = grid.rows();
            grid.setRows(row + 1);
            grid.setTextMatrix(row, kPortCol, QString::number(port));
            grid.setTextMatrix(row, kStationCol, number);
            const int type = typeOfPort(table, port).value_or(kEmptyType);
            grid.setTextMatrix(row, kDeviceCol, deviceText(devices, port, type));
            grid.setTextMatrix(row, kTypeCol, GetItemText(*context.itemSelect, type));
        }
    }
}

// The type of a row's cell: an emptied cell is type 0; a text that names no type refuses the
// save (its device code would be unknown).
int typeOfRow(MmcContext& context, int row)
{
    const QString text = vb::Trim(context.grid().textMatrix(row, kTypeCol));
    if (text.isEmpty())
        return kEmptyType;
    const int type = OptionCode(context, text, 0);
    if (type < 0 || type >= kTypeCount)
        RefuseTextNotInList(CellName(context.grid(), row, kTypeCol), text);
    return type;
}

bool savePortTypes(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const VirtualPortDevices devices(*gDbConfig);
    std::vector<std::pair<int, int>> rowTypes;   // row, port type
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int port = int(vb::Val(grid.textMatrix(row, kPortCol)));
        const int type = typeOfRow(context, row);
        EditKeyedRecord(table, QStringLiteral("port_no"), port,
                        [&](db::Recordset& record) { record.setField(kTypeField, type); });
        if (const auto device = deviceOfType(devices, port, type))
            SetDeviceCodeWherePresent(*gDbConfig, port, *device);
        rowTypes.emplace_back(row, type);
    }
    // The sheet shows the new device codes once every row is written.
    for (const auto& [row, type] : rowTypes)
        grid.setTextMatrix(row, kDeviceCol, deviceText(devices, int(vb::Val(grid.textMatrix(row, kPortCol))), type));
    return true;
}

} // namespace

void RegisterPortTypeSheet()
{
    RegisterMmc(822, {fillPortTypes, savePortTypes});
}

} // namespace q40
