#include "capacity/full_capacity.h"
#include "convert/old_version_file.h"
#include "convert/version_layout.h"
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/version_text.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "shell/file_header.h"
#include "shell/new_file.h"

#include <QFile>
#include <algorithm>
#include <map>
#include <set>

using namespace q40;

namespace capacity {

namespace {

constexpr int kNoDevice = 255;
constexpr int kFeatureDevice = 208;

// The card of each card slot of the two cabinets: station cards, then trunk cards where the
// card sheet offers them. Every slot's range in port_info is filled up to the card's ports.
struct PlacedCard {
    int cabinet;
    int slot;
    int card;
    int ports;
    int device;
};
constexpr PlacedCard kCards[] = {
    {0, 0, 50, 24, 0},   // 24SLI
    {0, 1, 51, 24, 1},   // 24DLI
    {0, 2, 50, 24, 0},
    {0, 3, 13, 24, 72},  // PRI
    {0, 4, 70, 24, 72},  // E1
    {1, 0, 51, 24, 1},
    {1, 1, 50, 24, 0},
    {1, 2, 51, 24, 1},
    {1, 3, 38, 8, 6},    // 8TRK
};

// The ports of each physical slot that apply to the file's version.
struct SlotRange {
    int start;
    int end;
};
std::map<std::pair<int, int>, SlotRange> slotRanges()
{
    std::map<std::pair<int, int>, SlotRange> ranges;
    auto rows = gDbSheetInfo->openRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE syskind = 1 and cabinet < 2 and slot <> 255"));
    for (; !rows->eof(); rows->moveNext())
        if (IsRowApplicable(*rows))
            ranges[{rows->field(QStringLiteral("cabinet")).toInt(), rows->field(QStringLiteral("slot")).toInt()}] = {
                rows->field(QStringLiteral("Start")).toInt(), rows->field(QStringLiteral("End")).toInt()};
    return ranges;
}

// Each card's ports take its device, in the one record per port that the new file holds for
// every port of a card slot (a port without one gets it).
void placeCards(db::Database& config, FullFileCounts& counts)
{
    const auto ranges = slotRanges();
    for (const PlacedCard& c : kCards) {
        const auto range = ranges.find({c.cabinet, c.slot});
        if (range == ranges.end())
            continue;
        config.execute(QStringLiteral("UPDATE 806 SET card_id = ? WHERE cabinet_no = ? and slot_no = ?"),
                       {c.card, c.cabinet, c.slot});
        const int last = std::min(range->second.end, range->second.start + c.ports - 1);
        for (int port = range->second.start; port <= last; ++port) {
            const QVariantList place{c.device, c.cabinet, c.slot, port - range->second.start, port};
            if (config.execute(QStringLiteral("UPDATE 8061 SET device_id = ?, cabinet = ?, slot = ?, port = ? WHERE port_no = ?"), place) == 0)
                config.execute(QStringLiteral("INSERT INTO 8061 (device_id, cabinet, slot, port, port_no) VALUES (?, ?, ?, ?, ?)"), place);
            config.execute(QStringLiteral("UPDATE 724 SET Device = ? WHERE port_no = ?"), {c.device, port});
        }
        ++counts.cards;
    }
}

std::vector<int> planPorts(db::Database& config)
{
    std::vector<int> ports;
    auto plan = config.openRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"));
    for (; !plan->eof(); plan->moveNext())
        ports.push_back(plan->field(0).toInt());
    return ports;
}

// Two station numbers for every port with a device other than a feature: 4 digits each, one
// apart per port, the tenants in separate thousands.
void numberEveryPort(db::Database& config)
{
    config.execute(QStringLiteral("UPDATE 724 SET tenant1_no = 1000 + port_no, tenant2_no = 5000 + port_no "
                                  "WHERE Device <> ? and Device <> ?"),
                   {kNoDevice, kFeatureDevice});
}

// The hotel option (field 5 of the system options) on, so that the hotel MMCs open as well.
void turnOnHotelOption(db::Database& config)
{
    constexpr int kHotelOptionField = 5;
    auto options = config.openRecordset(QStringLiteral("SELECT * FROM 860"));
    if (options->eof())
        options->addNew();
    else
        options->edit();
    options->setField(kHotelOptionField, 1);
    options->update();
}

void fillPortTables(db::Database& config, const std::vector<int>& ports, FullFileCounts& counts)
{
    static const std::set<QString> kMadeAbove = {QStringLiteral("724"), QStringLiteral("8061")};
    for (const QString& table : config.tableNames()) {
        const db::TableDef def = config.tableDef(table);
        if (kMadeAbove.count(table) || def.fields.size() < 2
            || def.fields.front().name.compare(QLatin1String("port_no"), Qt::CaseInsensitive) != 0)
            continue;
        std::set<int> present;
        auto rows = config.openRecordset(QStringLiteral("SELECT port_no FROM ") + table);
        for (; !rows->eof(); rows->moveNext())
            present.insert(rows->field(0).toInt());
        rows->close();
        for (const int port : ports) {
            if (present.count(port))
                continue;
            config.execute(QStringLiteral("INSERT INTO %1 (port_no) VALUES (?)").arg(table), {port});
            ++counts.records;
        }
        ++counts.portTables;
    }
}

} // namespace

bool WriteFullCapacityFile(const QString& path, FullFileCounts* countsOut, QString* error, int version)
{
    if (!convert::IsKnownLayout(version)) {
        if (error)
            *error = QStringLiteral("no layout of database version %1 is known: versions %2 to %3 can be made")
                         .arg(VersionText(version), VersionText(convert::kOldestKnownLayout), VersionText(kProgramVersion));
        return false;
    }
    gCountryId = 1;
    gSystemIndex = 1;
    gDbVersion = version;
    InitSystemCapacity();
    QFile::remove(path);
    header::FileHeader h;
    h.dbVersion = version;
    h.country = QStringLiteral("Argentina");   // country 1 by its name in the country list
    h.passcode = QStringLiteral("1234");
    if (!CreateConfigurationFile(path, h) || !gDbConfig) {
        if (error)
            *error = QStringLiteral("the new file %1 could not be made").arg(path);
        return false;
    }
    FullFileCounts counts;
    try {
        db::Transaction transaction(*gDbConfig);
        placeCards(*gDbConfig, counts);
        numberEveryPort(*gDbConfig);
        turnOnHotelOption(*gDbConfig);
        // Made in the program's own layout, the file takes that of its version before the
        // tables of one record per port are filled.
        if (version != kProgramVersion)
            convert::CutToVersionLayout(*gDbConfig, version);
        const std::vector<int> ports = planPorts(*gDbConfig);
        counts.ports = int(ports.size());
        fillPortTables(*gDbConfig, ports, counts);
        transaction.commit();
    } catch (const db::DbError& e) {
        if (error)
            *error = e.message();
        return false;
    }
    if (countsOut)
        *countsOut = counts;
    return true;
}

} // namespace capacity
