#include "sheet/exception_lists.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "core/request_list.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"
#include "sheet/key_pages.h"

namespace q40 {

namespace {

constexpr int kTextAllEntries = 8612;
constexpr int kTextWirelessSystem = 8735;
constexpr int kTextWirelessGroup = 8738;
constexpr int kTextBaseStationPage = 8739;   // mode 1: "... n", n = 1..12
constexpr int kTextCellPage = 8740;          // mode 0: "... n", n = 1..40
constexpr int kTextRepeaterPage = 8748;      // from V2.60 while a mode is on: n = 1..3
constexpr int kFirstVersionWithRepeaters = 260;
constexpr int kWirelessOff = 2;

constexpr int kKeySetFirstId = 320;
constexpr int kKeySetLastId = 334;
constexpr int kMaxGroupName = 16;
constexpr int kGroupNameLeftOut = 5;         // not offered from V2.69 up to V4.09

db::Database& database(const std::unique_ptr<db::Database>& db, const char* which)
{
    if (!db)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("%1 is not open").arg(QLatin1String(which)));
    return *db;
}

db::Database& configDb() { return database(gDbConfig, "the configuration database"); }
db::Database& referenceDb() { return database(gDbSheetInfo, "the reference database"); }

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

void copySorted(SheetSurface& sheet)
{
    for (int i = 0; i < sheet.cboSort().listCount(); ++i)
        sheet.cboGroup().addItem(sheet.cboSort().list(i));
}

// The device kinds of the MMC's first LineType row, taken as it stands (no applicability).
std::vector<int> lineTypeDevices(int mmc)
{
    auto rs = referenceDb().openRecordset(QStringLiteral("SELECT * FROM LineType WHERE mmc_no = ?"), {mmc});
    if (rs->eof())
        throw db::DbError(db::DbErrorCode::NoCurrentRecord, QStringLiteral("no LineType row for MMC %1").arg(mmc));
    std::vector<int> devices;
    const int count = rs->field(F_LineType::device_count).toInt();
    for (int k = 1; k <= count; ++k)
        devices.push_back(rs->field(F_LineType::device1 + k - 1).toInt());
    return devices;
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
    auto stations = configDb().openRecordset(QStringLiteral("SELECT * FROM 724 "));
    auto devices = referenceDb().openRecordset(QStringLiteral("SELECT * FROM device_define"));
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

void AddNumberEntries(ComboModel& list, int first, int last, PartialFilter filter)
{
    for (int n = first; n <= last; ++n) {
        if (filter == PartialFilter::None || IsInRequestList(n - 1))
            list.addItem(QString::number(n));
    }
}

void AddAllEntry(ComboModel& list, int selectionKey)
{
    if (selectionKey < 0 || IsInRequestList(selectionKey))
        list.addItem(LoadTitleString(kTextAllEntries));
}

LayOutProc TextEntries(int first, int last)
{
    return [first, last](SheetSurface& sheet, int, int) { AddTextEntries(sheet.cboGroup(), first, last); };
}

LayOutProc NumberEntries(int first, int last, PartialFilter filter)
{
    return [first, last, filter](SheetSurface& sheet, int, int) {
        AddNumberEntries(sheet.cboGroup(), first, last, filter);
    };
}

void AddTextEntries(ComboModel& list, int first, int last)
{
    for (int id = first; id <= last; ++id)
        list.addItem(LoadTitleString(id));
}

void AddItemTextEntries(ComboModel& list, int mmc, std::initializer_list<int> textIds, bool skipBlank)
{
    auto rs = referenceDb().openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = ?"), {mmc});
    for (const int id : textIds) {
        const QString text = GetItemText(*rs, id);
        if (skipBlank && vb::Trim(text).isEmpty())
            continue;
        // Each entry carries its text number, so a sheet reads its entry by number, not by text.
        list.setItemData(list.addItem(text), id);
    }
}

void AddStationEntries(SheetSurface& sheet, int mmc, int tenant, bool keyStations)
{
    if (keyStations)
        gKeyStationList.clear();
    for (const int device : lineTypeDevices(mmc)) {
        auto rs = configDb().openRecordset(QStringLiteral("SELECT * FROM 724 WHERE device = ?"), {device});
        for (; !rs->eof(); rs->moveNext()) {
            if (keyStations && !IsInRequestList(rs->field(F724::port_no).toInt()))
                continue;
            const QVariant number = rs->field(F724::tenant1_no + tenant);
            if (!number.isNull() && !vb::Trim(number.toString()).isEmpty())
                sheet.cboSort().addItem(number.toString());
        }
    }
    copySorted(sheet);
    if (keyStations)
        rebuildKeyStationList(sheet, tenant);
}

// The status tables (611, 612) share one layout.
static_assert(F611::port_no == F612::port_no);

void AddStatusPortEntries(SheetSurface& sheet, int statusTable, int tenant)
{
    auto rs = configDb().openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE status = 1 ORDER BY port_no").arg(statusTable));
    for (; !rs->eof(); rs->moveNext()) {
        const QString number = GetNumberOfPort(rs->field(F611::port_no).toInt(), tenant);
        if (!vb::Trim(number).isEmpty())
            sheet.cboSort().addItem(number);
    }
    copySorted(sheet);
}

void AddKeySetEntries(SheetSurface& sheet)
{
    gKeySetList.clear();
    auto rs = referenceDb().openRecordset(
        QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 7223 and (id >= ? and id <= ?)) ORDER BY id"),
        {kKeySetFirstId, kKeySetLastId});
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        sheet.cboGroup().addItem(vb::Trim(GetFieldText(*rs)));
        // Default: three digits of key count, then three of device kind.
        const QString kind = textOf(rs->field(QStringLiteral("Default")));
        KeyPageEntry entry;
        entry.owner_no = std::int16_t(rs->field(QStringLiteral("Id")).toInt() - kKeySetFirstId);
        entry.device_kind = std::uint8_t(vb::Val(kind.mid(3, 3)));
        entry.key_count = std::uint8_t(vb::Val(kind.left(3)));
        gKeySetList.push_back(entry);
    }
}

void AddNumberPlanGroupEntries(SheetSurface& sheet)
{
    auto rs = referenceDb().openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = 724"));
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

void AddWirelessPageEntries(ComboModel& list)
{
    list.addItem(LoadTitleString(kTextWirelessSystem));
    list.addItem(LoadTitleString(kTextWirelessGroup));
    const auto addPages = [&list](int text, int count) {
        const QString name = LoadTitleString(text);
        for (int n = 1; n <= count; ++n)
            list.addItem(name + QLatin1Char(' ') + QString::number(n));
    };
    if (gWirelessMode == 1)
        addPages(kTextBaseStationPage, 12);
    else if (gWirelessMode == 0)
        addPages(kTextCellPage, 40);
    if (gDbVersion >= kFirstVersionWithRepeaters && gWirelessMode != kWirelessOff)
        addPages(kTextRepeaterPage, 3);
}

} // namespace q40
