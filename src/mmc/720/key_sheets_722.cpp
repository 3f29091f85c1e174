// MMC 722 (the keys of one station) and MMC 723 (the keys of a key set): one row per key, the
// key's function by name and its value as GetExtenderKey shows it. Both are written as a whole
// per station or key set; a saved key set is copied onto every station that takes it.
#include "core/applicability.h"
#include "core/key_texts.h"
#include "core/open_database.h"
#include "data/field_positions.h"
#include "mmc/720/after_edit_720.h"
#include "mmc/720/group_720.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/append_only.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "mmc/720/reports_720.h"
#include "sheet/exception_lists.h"
#include "mmc/720/key_pages.h"
#include <vector>

namespace q40 {

namespace {

constexpr int kNoFunction = 255;
constexpr int kNoValue = -1;

// Where a table keeps a key's function and value: 722 has the function first, 723 the value.
struct KeyTable {
    QString table;
    QString ownerField;
    int functionField;
    int valueField;
    bool trimNames;   // the station sheet trims the function names it shows
    std::vector<KeyPageEntry>* pages;
};
const KeyTable kStationKeys{QStringLiteral("722"), QStringLiteral("port_no"), F722::func, F722::value, true, &gKeyStationList};
const KeyTable kKeySetKeys{QStringLiteral("723"), QStringLiteral("keyset"), F723::func, F723::value, false, &gKeySetList};
// Both lead with the owner (port_no, keyset) and the key.
static_assert(F722::port_no == F723::keyset && F722::key_no == F723::key_no);

const KeyTable& keyTableOf(int mmc)
{
    return mmc == 722 ? kStationKeys : kKeySetKeys;
}

std::unique_ptr<db::Recordset> openKeyFunctions()
{
    return ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 7223 and id < 320)"));
}

// The name of a key function: its first applicable row.
QString functionName(db::Recordset& functions, int code, bool trim)
{
    const auto criteria = db::Criteria::eq(QStringLiteral("Id"), code);
    for (functions.findFirst(criteria); !functions.noMatch(); functions.findNext(criteria)) {
        if (IsRowApplicable(functions))
            return trim ? vb::Trim(GetFieldText(functions)) : GetFieldText(functions);
    }
    return QString();
}

const KeyPageEntry* pageOf(const KeyTable& keys, int group)
{
    if (group < 0 || group >= int(keys.pages->size()))
        return nullptr;
    return &(*keys.pages)[std::size_t(group)];
}

// Rows a device kind does not use: the DSS console has no keys 11-20 and neither it nor the
// 36-key set has keys 29 and 30. Only rows that exist are hidden.
void hideUnusedKeys(GridModel& grid, int deviceKind)
{
    grid.setRowHeightMin(0);
    const auto hide = [&grid](int first, int last) {
        for (int row = first; row <= last && row < grid.rows(); ++row)
            grid.setRowHeight(row, 0);
    };
    if (deviceKind == 50)
        hide(11, 20);
    if (deviceKind == 49 || deviceKind == 50)
        hide(29, 30);
}

void fillKeys(MmcContext& context)
{
    const KeyTable& keys = keyTableOf(context.mmc);
    const KeyPageEntry* page = pageOf(keys, context.group);
    if (!page)
        return;   // no station or key set to show: the sheet stays as laid out
    GridModel& grid = context.grid();
    auto records = ConfigDatabase().openRecordset(
        QStringLiteral("SELECT * FROM ") + keys.table + QStringLiteral(" WHERE ") + keys.ownerField + QStringLiteral(" = ?"),
        {int(page->owner_no)});
    auto functions = openKeyFunctions();

    grid.clear(ClearWhere::Scrollable);
    grid.setRows(page->key_count + 1);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        records->findFirst(db::Criteria::eq(QStringLiteral("key_no"), row - 1));
        const QVariant function = records->noMatch() ? QVariant() : records->field(keys.functionField);
        if (function.isNull() || function.toInt() == kNoFunction) {
            grid.setTextMatrix(row, 1, QString());
            grid.setTextMatrix(row, 2, QString());
            continue;
        }
        const int code = function.toInt();
        grid.setTextMatrix(row, 1, functionName(*functions, code, keys.trimNames));
        const QVariant value = records->field(keys.valueField);
        grid.setTextMatrix(row, 2, value.isNull() || value.toInt() == kNoValue ? QString() : GetExtenderKey(std::uint8_t(code), std::int16_t(value.toInt()), context.tenant));
    }
    hideUnusedKeys(grid, page->device_kind);
}

// Rewrites the keys of one owner from the rows, hidden rows included.
void writeKeys(MmcContext& context, const KeyTable& keys, int owner)
{
    GridModel& grid = context.grid();
    db::Database& config = ConfigDatabase();
    config.execute(QStringLiteral("DELETE * FROM ") + keys.table + QStringLiteral(" WHERE ") + keys.ownerField + QStringLiteral(" = ?"),
                   {owner});
    auto records = config.openRecordset(QStringLiteral("SELECT * FROM ") + keys.table + QStringLiteral(" WHERE ") + keys.ownerField + QStringLiteral(" = ?"),
                                        {owner});
    auto functions = openKeyFunctions();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int code = GetItemValue(*functions, vb::Trim(grid.textMatrix(row, 1)), false);
        const std::int16_t value = GetExtenderValue(std::uint8_t(code), vb::Trim(grid.textMatrix(row, 2)), context.tenant);
        records->addNew();
        records->setField(F722::port_no, owner);
        records->setField(F722::key_no, int(vb::Val(grid.textMatrix(row, 0))) - 1);
        records->setField(keys.functionField, code);
        records->setField(keys.valueField, int(value));
        records->update();
    }
}

bool saveKeys(MmcContext& context)
{
    const KeyTable& keys = keyTableOf(context.mmc);
    const KeyPageEntry* page = pageOf(keys, context.group);
    if (!page)
        return true;   // nothing shown, nothing to write
    writeKeys(context, keys, page->owner_no);
    if (context.mmc == 723)
        FetchKeyFromSystemToStation(context.group);
    return true;
}

struct SetKey {
    int keyNo;
    QVariant function;
    QVariant value;
};

// The stations that take a key set: the ports of its own device kind for the kinds that have
// key sets of their own, else the ports of every applicable device kind with as many keys.
std::vector<int> targetPortsOf(const KeyPageEntry& set)
{
    std::vector<int> kinds;
    const int kind = set.device_kind;
    if (kind == 26 || kind == 39 || kind == 49 || kind == 50) {
        kinds.push_back(kind);
    } else {
        auto devices = ReferenceDatabase().openRecordset(
            QStringLiteral("SELECT * FROM device_define WHERE port = ? ORDER BY device_id"), {int(set.key_count)});
        for (; !devices->eof(); devices->moveNext()) {
            if (IsRowApplicable(*devices))
                kinds.push_back(devices->field(F_device_define::device_id).toInt());
        }
    }
    std::vector<int> ports;
    for (const int device : kinds) {
        auto plan = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 724 WHERE device = ? ORDER BY port_no "), {device});
        for (; !plan->eof(); plan->moveNext())
            ports.push_back(plan->field(F724::port_no).toInt());
    }
    return ports;
}

} // namespace

void FetchKeyFromSystemToStation(int keySetIndex)
{
    if (keySetIndex < 0 || keySetIndex >= int(gKeySetList.size()))
        return;
    const KeyPageEntry& set = gKeySetList[std::size_t(keySetIndex)];
    db::Database& config = ConfigDatabase();

    std::vector<SetKey> setKeys;
    auto setRecords = config.openRecordset(QStringLiteral("SELECT * FROM 723 WHERE keyset = ?"), {int(set.owner_no)});
    for (; !setRecords->eof(); setRecords->moveNext())
        setKeys.push_back({setRecords->field(F723::key_no).toInt(), setRecords->field(F723::func), setRecords->field(F723::value)});
    // A key set without keys would only take the stations' keys away.
    if (setKeys.empty())
        return;

    db::Transaction transaction(config);
    // Only adds: a record set over the table would read all of 722 again after each station's
    // delete, which made a key set's save on a full system take minutes.
    auto stationKeys = db::OpenAppendOnly(config, QStringLiteral("722"));
    for (const int port : targetPortsOf(set)) {
        config.execute(QStringLiteral("DELETE * FROM 722 WHERE port_no = ?"), {port});
        for (const SetKey& key : setKeys) {
            stationKeys->addNew();
            stationKeys->setField(F722::port_no, port);
            stationKeys->setField(F722::key_no, key.keyNo);
            stationKeys->setField(F722::func, key.function);
            stationKeys->setField(F722::value, key.value);
            stationKeys->update();
        }
    }
    transaction.commit();
}

void RegisterKeySheets_722()
{
    // The key stations: only the ports of the partial selection.
    RegisterMmc(722, {.fill = fillKeys,
                      .save = saveKeys,
                      .layOut = [](SheetSurface& sheet, int mmc, int tenant) { AddKeyStationEntries(sheet, mmc, tenant); },
                      .findsTypedEntry = true,
                      .printKeyIndex = 0,
                      .report = MmcReport{.menu = ReportMenu::Extension, .number = 2, .menuText = "&Key Programming", .write = reports::ReportOfMmc_722},
                      .hint = 9407,
                      .partialSetting = true,
                      .rules = RulesOf722And723()});
    RegisterMmc(723, {.fill = fillKeys,
                      .save = saveKeys,
                      .layOut = [](SheetSurface& sheet, int, int) { AddKeySetEntries(sheet); },
                      .printKeyIndex = 0,
                      .hint = 9407,
                      .rules = RulesOf722And723()});
}

} // namespace q40
