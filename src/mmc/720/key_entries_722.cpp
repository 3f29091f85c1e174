// The group-selector entries of the key sheets and the number plan: the key stations (MMC 722)
// with the key station list, the key sets (MMC 723) with the key set list, and the number-plan
// group names (MMC 724).
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/open_database.h"
#include "core/request_list.h"
#include "data/field_positions.h"
#include "mmc/720/group_720.h"
#include "mmc/720/key_pages.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"

namespace q40 {

namespace {

constexpr int kKeySetFirstId = 320;
constexpr int kKeySetLastId = 334;
constexpr int kMaxGroupName = 16;
constexpr int kGroupNameLeftOut = 5;         // not offered from V2.69 up to V4.09

QString defaultText(const db::Recordset& rs)
{
    const QVariant value = rs.field(QStringLiteral("Default"));
    return value.isNull() ? QString() : value.toString();
}

// The number of keys of a device kind: the first applicable device_define row.
std::uint8_t keyCountOf(db::Recordset& devices, int deviceKind)
{
    const auto criteria = db::Criteria::eq(QStringLiteral("device_id"), deviceKind);
    for (devices.findFirst(criteria); !devices.noMatch(); devices.findNext(criteria)) {
        if (IsRowApplicable(devices))
            return std::uint8_t(devices.field(F_device_define::port).toInt());
    }
    return 255;
}

// For every station of the group list, the port that holds its number (the first one when two
// ports share it), the port's device kind and that kind's key count.
void rebuildKeyStationList(SheetSurface& sheet, int tenant)
{
    auto stations = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 724 "));
    auto devices = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM device_define"));
    const QString column = tenant == 0 ? QStringLiteral("tenant1_no") : QStringLiteral("tenant2_no");
    for (int i = 0; i < sheet.cboGroup().listCount(); ++i) {
        stations->findFirst(db::Criteria::eq(column, sheet.cboGroup().list(i)));
        KeyPageEntry entry;
        if (stations->noMatch()) {
            entry.owner_no = -1;   // keeps the list parallel to the selector
        } else {
            entry.owner_no = std::int16_t(stations->field(F724::port_no).toInt());
            entry.device_kind = std::uint8_t(stations->field(F724::Device).toInt());
            entry.key_count = keyCountOf(*devices, entry.device_kind);
        }
        gKeyStationList.push_back(entry);
    }
}

} // namespace

void AddKeyStationEntries(SheetSurface& sheet, int mmc, int tenant)
{
    gKeyStationList.clear();
    AddStationEntries(sheet, mmc, tenant, true);
    rebuildKeyStationList(sheet, tenant);
}

void AddKeySetEntries(SheetSurface& sheet)
{
    gKeySetList.clear();
    auto rs = ReferenceDatabase().openRecordset(
        QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 7223 and (id >= ? and id <= ?)) ORDER BY id"),
        {kKeySetFirstId, kKeySetLastId});
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        sheet.cboGroup().addItem(vb::Trim(GetFieldText(*rs)));
        // Default: three digits of key count, then three of device kind.
        const QString kind = defaultText(*rs);
        KeyPageEntry entry;
        entry.owner_no = std::int16_t(rs->field(QStringLiteral("Id")).toInt() - kKeySetFirstId);
        entry.device_kind = std::uint8_t(vb::Val(kind.mid(3, 3)));
        entry.key_count = std::uint8_t(vb::Val(kind.left(3)));
        gKeySetList.push_back(entry);
    }
}

void AddNumberPlanGroupEntries(SheetSurface& sheet)
{
    auto rs = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = 724"));
    for (int id = 0; id <= kMaxGroupName; ++id) {
        if (id == kGroupNameLeftOut && gDbVersion >= 269 && gDbVersion < 410)
            continue;
        const QString text = GetItemText(*rs, id);
        if (text.isEmpty())
            continue;
        sheet.cboGroup().addItem(text);
        // At the same index, unsorted: the name the number-plan sheet compares with grp_name.
        sheet.cboSort().addItem(GetItemBaseText(*rs, id), sheet.cboSort().listCount());
    }
}

} // namespace q40
