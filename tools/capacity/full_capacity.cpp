#include "capacity/full_capacity.h"
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "shell/file_header.h"
#include "shell/new_file.h"

#include <QFile>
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

// First port of each physical slot range that applies to the file's version.
std::map<std::pair<int, int>, int> slotStarts()
{
    std::map<std::pair<int, int>, int> starts;
    auto ranges = gDbSheetInfo->openRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE syskind = 1 and cabinet < 2 and slot <> 255"));
    for (; !ranges->eof(); ranges->moveNext())
        if (IsRowApplicable(*ranges))
            starts[{ranges->field(QStringLiteral("cabinet")).toInt(), ranges->field(QStringLiteral("slot")).toInt()}] =
                ranges->field(QStringLiteral("Start")).toInt();
    return starts;
}

void placeCards(db::Database& config, FullFileCounts& counts)
{
    const auto starts = slotStarts();
    for (const PlacedCard& c : kCards) {
        const auto start = starts.find({c.cabinet, c.slot});
        if (start == starts.end())
            continue;
        config.execute(QStringLiteral("UPDATE 806 SET card_id = ? WHERE cabinet_no = ? and slot_no = ?"),
                       {c.card, c.cabinet, c.slot});
        for (int i = 0; i < c.ports; ++i) {
            const int port = start->second + i;
            config.execute(QStringLiteral("INSERT INTO 8061 (port_no, device_id, cabinet, slot, port) VALUES (?, ?, ?, ?, ?)"),
                           {port, c.device, c.cabinet, c.slot, i});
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
    gCountryId = 1;
    gSystemIndex = 1;
    gDbVersion = version;
    InitSystemCapacity();
    QFile::remove(path);
    header::FileHeader h;
    h.dbVersion = version;
    h.country = QStringLiteral("Germany");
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
