// MMC 724, the number plan: a row for every port of every applicable port range, one group
// shown at a time. The fill builds the rows and reads table 724; a group switch only recomputes
// which rows are shown (Set_SheetOfMmc_724_byGroupName). The save edits the two station numbers
// of every row and adds the records of ports that have none.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/card_lookup.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/open_database.h"
#include "data/field_positions.h"
#include "mmc/720/after_edit_720.h"
#include "mmc/720/group_720.h"
#include "mmcapi/mmc_registry.h"
#include "platform/grid/grid_types.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include "sheet/selector_procs.h"
#include "sheet/sheet_globals.h"
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace q40 {

namespace {

constexpr int kNoDevice = 255;
constexpr int kFeatureDevice = 208;
constexpr int kVirtualFirstPort = 240;
constexpr int kVirtualLastPort = 431;
constexpr int kVirtualCabinetVersion = 410;
constexpr int kRowHeight = 350;

constexpr int kTextSlotPosition = 9226;
constexpr int kTextDevice = 8180;
constexpr int kTextFeature = 8236;
constexpr int kTextPosition = 8277;

// Columns of the sheet.
constexpr int kColPort = 0;
constexpr int kColDevice = 1;
constexpr int kColSlot = 2;
constexpr int kColPosition = 3;
constexpr int kColName = 4;
constexpr int kColTenant1 = 5;
constexpr int kColTenant2 = 6;

struct PortRange {
    int start = 0;
    int end = 0;
    int device = 0;
    int slot = 0;
    QString group;
    bool applicable = false;
};

// The applicable and the other port ranges of the system kind, in Start order.
std::vector<PortRange> readPortRanges()
{
    auto rs = ReferenceDatabase().openRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE syskind = ? ORDER BY start"), {int(gSystemIndex)});
    std::vector<PortRange> ranges;
    for (; !rs->eof(); rs->moveNext()) {
        PortRange r;
        r.start = rs->field(QStringLiteral("Start")).toInt();
        r.end = rs->field(QStringLiteral("End")).toInt();
        r.device = rs->field(QStringLiteral("Device")).toInt();
        r.slot = rs->field(QStringLiteral("slot")).toInt();
        r.group = rs->field(QStringLiteral("grp_name")).toString();
        r.applicable = IsRowApplicable(*rs);
        ranges.push_back(r);
    }
    return ranges;
}

// The ports of a group: the start and device of the first applicable range of that name, the
// end of the last applicable one. `endWhenNone` is what the end is when no range qualifies.
struct GroupSpan {
    int start = 0;
    int end = 0;
    int device = 0;
};
GroupSpan findGroup(const std::vector<PortRange>& ranges, const QString& key, int endWhenNone)
{
    GroupSpan span{0, endWhenNone, 0};
    // Names compare without regard to case, as the database's criteria do.
    const auto matches = [&key](const PortRange& r) { return r.applicable && r.group.compare(key, Qt::CaseInsensitive) == 0; };
    for (const PortRange& r : ranges) {
        if (matches(r)) {
            span.start = r.start;
            span.device = r.device;
            break;
        }
    }
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        if (matches(*it)) {
            span.end = it->end;
            break;
        }
    }
    return span;
}

// Card codes of table 857 whose slots belong to a group of the device code; empty when the
// device code has no virtual slots.
std::vector<int> virtualCardsOf(int groupDevice)
{
    switch (groupDevice) {
    case 55:
    case 5: return {192, 193};
    case 69:
    case 64:
    case 65: return {194, 195};
    case 92: return {196};
    case 79:
    case 80: return {197};
    case 201: return {198};
    case 202: return {200};
    case 203: return {202};
    case 204: return {201};
    default: return {};
    }
}

bool isVirtualDeviceKind(int device)
{
    for (const int d : {55, 5, 69, 64, 65, 92, 68, 79, 80, 201, 202, 203, 204}) {
        if (d == device)
            return true;
    }
    return false;
}

bool hasVirtualCabinet() { return gDbVersion >= kVirtualCabinetVersion; }
bool isVirtualPort(int port) { return port >= kVirtualFirstPort && port <= kVirtualLastPort; }

// The cards of the virtual cabinet by (logical cabinet, slot).
std::map<std::pair<int, int>, int> readVirtualCards()
{
    std::map<std::pair<int, int>, int> cards;
    if (!hasVirtualCabinet())
        return cards;
    auto rs = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 857"));
    for (; !rs->eof(); rs->moveNext()) {
        const auto key = std::make_pair(rs->field(QStringLiteral("lpno")).toInt(), rs->field(QStringLiteral("slot")).toInt());
        cards.emplace(key, rs->field(QStringLiteral("card")).toInt());   // the first record of a slot counts
    }
    return cards;
}

// Whether a virtual-cabinet row is shown for the group: nullopt when its slot has no 857 record
// (the row keeps its hidden flag).
std::optional<bool> virtualRowShown(int port, const std::vector<int>& groupCards,
                                    const std::map<std::pair<int, int>, int>& cards)
{
    const int offset = port - kVirtualFirstPort;
    const auto it = cards.find({offset / 48, (offset % 48) / 8});
    if (it == cards.end())
        return std::nullopt;
    return std::find(groupCards.begin(), groupCards.end(), it->second) != groupCards.end();
}

// Device names by code: the first row of a code, and the first applicable one.
struct DeviceNames {
    std::map<int, QString> first;
    std::map<int, QString> applicable;
};
DeviceNames readDeviceNames()
{
    DeviceNames names;
    auto rs = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM device_define"));
    for (; !rs->eof(); rs->moveNext()) {
        const int code = rs->field(F_device_define::device_id).toInt();
        const QString name = rs->field(F_device_define::name).toString();
        names.first.emplace(code, name);
        if (IsRowApplicable(*rs))
            names.applicable.emplace(code, name);
    }
    return names;
}

struct FeatureItem {
    QString name;
    QString defaultNumber;
};
// The applicable feature items of the feature-number block, by Id.
std::map<int, FeatureItem> readFeatureItems()
{
    std::map<int, FeatureItem> items;
    auto rs = ReferenceDatabase().openRecordset(
        QStringLiteral("SELECT * FROM item_info WHERE mmc_no = 724 and id <= 200 ORDER BY id"));
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        const QVariant byDefault = rs->field(QStringLiteral("Default"));
        items.emplace(rs->field(F_item_info::Id).toInt(), FeatureItem{GetFieldText(*rs), byDefault.isNull() ? QString() : byDefault.toString()});
    }
    return items;
}

struct PlanRecord {
    QVariant device;
    QVariant tenant1;
    QVariant tenant2;
};
std::map<int, PlanRecord> readPlan(db::Recordset& table)
{
    std::map<int, PlanRecord> plan;
    if (table.recordCount() == 0)
        return plan;
    for (table.moveFirst(); !table.eof(); table.moveNext())
        plan.emplace(table.field(F724::port_no).toInt(), PlanRecord{table.field(F724::Device), table.field(F724::tenant1_no), table.field(F724::tenant2_no)});
    return plan;
}

QString numberText(const QVariant& stored)
{
    if (stored.isNull() || vb::Trim(stored.toString()).isEmpty())
        return QString();
    return stored.toString();
}

void selectDataRows(GridModel& grid, int col)
{
    grid.select(grid.fixedRows(), col, grid.rows() - 1, col);
}

void alignColumn(GridModel& grid, int col, Alignment alignment)
{
    if (grid.rows() <= grid.fixedRows())
        return;
    selectDataRows(grid, col);
    grid.setFillStyle(int(FillStyle::Repeat));
    grid.setCellAlignment(int(alignment));
    grid.setFillStyle(int(FillStyle::Single));
}

void sortByPort(GridModel& grid)
{
    if (grid.rows() > grid.fixedRows()) {
        selectDataRows(grid, kColPort);
        grid.setSort(int(SortOrder::NumericAscending));
        alignColumn(grid, kColPort, Alignment::CenterCenter);
    }
    grid.select(0, 0);
}

void showSlotAndPosition(GridModel& grid)
{
    grid.setColWidth(kColSlot, 1500);
    grid.setColWidth(kColPosition, 1700);
    grid.setTextMatrix(0, kColPosition, LoadTitleString(kTextSlotPosition));
    grid.setTextMatrix(0, kColName, LoadTitleString(kTextDevice));
}

void showPositionOnly(GridModel& grid)
{
    grid.setColWidth(kColSlot, 0);
    grid.setColWidth(kColPosition, 600);
    grid.setTextMatrix(0, kColPosition, LoadTitleString(kTextPosition));
    grid.setTextMatrix(0, kColName, LoadTitleString(kTextDevice));
}

// Sorts the rows and arranges the slot and position columns for the group's device code. The
// fill widens them for the groups of the virtual cabinet; a group switch does not.
void arrangeColumns(GridModel& grid, int groupDevice, bool widenVirtual)
{
    if (groupDevice == kFeatureDevice) {
        grid.setColSort(kColName, int(SortOrder::GenericAscending));
        if (grid.rows() > grid.fixedRows()) {
            selectDataRows(grid, kColName);
            grid.setSort(int(SortOrder::UseColSort));
            alignColumn(grid, kColName, Alignment::LeftCenter);
        }
        grid.select(0, 0);
        grid.setColWidth(kColSlot, 0);
        grid.setColWidth(kColPosition, 0);
        grid.setTextMatrix(0, kColName, LoadTitleString(kTextFeature));
        return;
    }
    sortByPort(grid);
    if (groupDevice == kNoDevice || (widenVirtual && hasVirtualCabinet() && isVirtualDeviceKind(groupDevice)))
        showSlotAndPosition(grid);
    else
        showPositionOnly(grid);
}

QString groupKeyOf(SheetSurface& sheet, int group)
{
    return vb::Trim(sheet.cboSort().list(group));
}

void fillNumberPlan(MmcContext& context)
{
    GridModel& grid = context.grid();
    const DeviceNames devices = readDeviceNames();
    const std::map<int, FeatureItem> features = readFeatureItems();
    const std::vector<PortRange> ranges = readPortRanges();
    const auto cards = readVirtualCards();

    grid.setRows(grid.fixedRows());
    if (ranges.empty())
        return;

    // Pass 1: a row per port of every applicable range.
    int position = 0;
    QString previousGroup;
    for (const PortRange& range : ranges) {
        if (!range.applicable)
            continue;
        if (range.device == kNoDevice)
            position = 1;
        else if (range.group != previousGroup || (hasVirtualCabinet() && isVirtualDeviceKind(range.device)))
            position = 1;
        previousGroup = range.group;
        QString name;
        if (range.device != kNoDevice) {
            const auto it = devices.first.find(range.device);
            name = it == devices.first.end() ? QString() : it->second;
        }
        for (int port = range.start; port <= range.end; ++port) {
            const int row = grid.rows();
            grid.setRows(row + 1);
            grid.setTextMatrix(row, kColPort, QString::number(port));
            grid.setTextMatrix(row, kColDevice, QString::number(range.device));
            grid.setTextMatrix(row, kColSlot, QString::number(range.slot + 1));
            grid.setTextMatrix(row, kColPosition, QString::number(position));
            grid.setTextMatrix(row, kColName, name);
            grid.setTextMatrix(row, kColTenant1, QString());
            grid.setTextMatrix(row, kColTenant2, QString());
            ++position;
        }
    }

    const GroupSpan span = findGroup(ranges, groupKeyOf(context.sheet, context.group), 0);
    const std::vector<int> groupCards = virtualCardsOf(span.device);
    const std::map<int, PlanRecord> plan = readPlan(context.table());

    // Pass 2: the records, the heights and the group's rows. Each row stands alone; they are
    // taken from the last, so that the first row stays shown until the end and the grid need
    // not look for its new top row at every step.
    grid.setRowHeightMin(0);
    const auto showFeature = [&](int row, int port, bool withDefault) {
        grid.setRowHeight(row, 0);
        const auto item = features.find(port - gFeaturePortBase);
        if (item == features.end())
            return;
        grid.setTextMatrix(row, kColName, item->second.name);
        if (withDefault) {
            grid.setTextMatrix(row, kColTenant1, item->second.defaultNumber);
            grid.setTextMatrix(row, kColTenant2, item->second.defaultNumber);
        }
        grid.setRowHeight(row, kRowHeight);
    };
    for (int row = grid.rows() - 1; row >= grid.fixedRows(); --row) {
        grid.setRowHeight(row, kRowHeight);
        const int port = grid.textMatrix(row, kColPort).toInt();
        const int rangeDevice = grid.textMatrix(row, kColDevice).toInt();
        const auto record = plan.find(port);
        if (record == plan.end()) {
            if (rangeDevice == kNoDevice)
                grid.setRowHeight(row, 0);
            else if (rangeDevice == kFeatureDevice)
                showFeature(row, port, true);
        } else {
            const PlanRecord& r = record->second;
            const int device = r.device.isNull() ? kNoDevice : r.device.toInt();
            if (device == kNoDevice) {
                if (rangeDevice == kNoDevice)
                    grid.setRowHeight(row, 0);
            } else if (device == kFeatureDevice) {
                showFeature(row, port, false);
            } else {
                // A loop trunk with caller id shows as a plain loop trunk off its own module card.
                const int shown = device == 19 && GetCardOfPort(port) != 72 ? 6 : device;
                grid.setTextMatrix(row, kColDevice, QString::number(shown));
                const auto name = devices.applicable.find(shown);
                if (name != devices.applicable.end())
                    grid.setTextMatrix(row, kColName, name->second);
            }
            grid.setTextMatrix(row, kColTenant1, numberText(r.tenant1));
            grid.setTextMatrix(row, kColTenant2, numberText(r.tenant2));
        }

        if (hasVirtualCabinet() && isVirtualPort(port)) {
            if (groupCards.empty()) {
                grid.setRowHidden(row, true);
            } else if (const auto shown = virtualRowShown(port, groupCards, cards)) {
                grid.setRowHidden(row, !*shown);
            }
        } else {
            grid.setRowHidden(row, port < span.start || port > span.end);
        }
    }

    arrangeColumns(grid, span.device, true);
}

// Every row, shown or not: the two numbers of the port's record; a port without a record gets
// one with the row's device code. Device codes of existing records stay as stored.
bool saveNumberPlan(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const std::map<int, PlanRecord> plan = readPlan(table);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int port = int(vb::Val(grid.textMatrix(row, kColPort)));
        const QString tenant1 = vb::Trim(grid.textMatrix(row, kColTenant1));
        const QString tenant2 = vb::Trim(grid.textMatrix(row, kColTenant2));
        const auto record = plan.find(port);
        if (record == plan.end()) {
            table.addNew();
            table.setField(F724::port_no, port);
            table.setField(F724::Device, int(vb::Val(grid.textMatrix(row, kColDevice))));
        } else {
            // A record that already holds these numbers is left as it is.
            const PlanRecord& r = record->second;
            if (!r.tenant1.isNull() && !r.tenant2.isNull() && r.tenant1.toString() == tenant1 && r.tenant2.toString() == tenant2)
                continue;
            table.findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
            table.edit();
        }
        table.setField(F724::tenant1_no, tenant1);
        table.setField(F724::tenant2_no, tenant2);
        table.update();
    }
    return true;
}

} // namespace

void Set_SheetOfMmc_724_byGroupName(const QString& groupKey)
{
    if (!gActiveSheet)
        return;
    GridModel& grid = gActiveSheet->grdForm();
    const std::vector<PortRange> ranges = readPortRanges();
    const auto cards = readVirtualCards();
    const GroupSpan span = findGroup(ranges, vb::Trim(groupKey), -1);
    const std::vector<int> groupCards = virtualCardsOf(span.device);

    int running = 1;
    const int rows = grid.rows();
    for (int row = grid.fixedRows(); row < rows; ++row) {
        const int port = grid.textMatrix(row, kColPort).toInt();
        if (hasVirtualCabinet() && isVirtualPort(port)) {
            if (groupCards.empty()) {
                grid.setRowHidden(row, true);
                continue;
            }
            if (const auto shown = virtualRowShown(port, groupCards, cards))
                grid.setRowHidden(row, !*shown);
            if (!grid.rowHidden(row))
                grid.setTextMatrix(row, kColPosition, QString::number(running++));
        } else {
            grid.setRowHidden(row, port < span.start || port > span.end);
        }
    }
    arrangeColumns(grid, span.device, false);
}

void RegisterNumberPlan_724()
{
    RegisterMmc(724, {.fill = fillNumberPlan,
                      .save = saveNumberPlan,
                      .layOut = [](SheetSurface& sheet, int, int) { AddNumberPlanGroupEntries(sheet); },
                      .onGroupChoice = ShowNumberPlanGroup,
                      // Find looks for a port and chooses the row at its first number.
                      .findColumn = [](const GridModel&) { return kColPort; },
                      .foundColumn = kColTenant1,
                      .printKeyIndex = 0,
                      .hint = 9408,
                      .rules = RulesOf724()});
}

} // namespace q40
