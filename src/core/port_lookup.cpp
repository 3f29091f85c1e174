#include "core/port_lookup.h"
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/open_database.h"
#include "core/value_errors.h"
#include "data/field_positions.h"
#include "platform/db/db_error.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <optional>

namespace q40 {

PortTenantMap gPortTenant;

namespace {

constexpr int kLineTypeStations = 1021;
constexpr int kAllStationsText = 10001;
constexpr int kMaxCabinet = 1;     // the tenant map covers cabinets 0 and 1
constexpr int kMaxTenantSlot = 4;  // and their slots 0 to 4

bool isBlank(const QVariant& v) { return v.isNull() || vb::Trim(v.toString()).isEmpty(); }

QString stationColumn(int tenant)
{
    return tenant == 0 ? QStringLiteral("tenant1_no") : QStringLiteral("tenant2_no");
}

// "SELECT * FROM port_info WHERE syskind = <system>" and a tail; the system index is ours.
std::unique_ptr<db::Recordset> portRanges(const QString& tail = QString(), const QVariantList& params = {})
{
    QVariantList all{gSystemIndex};
    all.append(params);
    return ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM port_info WHERE syskind = ?") + tail, all);
}

// Table 724 as the station-number lookups need it, read in one pass and kept while the table stays
// as it was: a sheet looks a number up for every station cell it fills or saves, and a query per
// cell reads the whole table each time. Answers are those of the queries: the first record in
// table order whose port_no equals the port, or whose station number equals the text as the
// database compares texts (case-insensitively); Null equals nothing.
class StationTable {
public:
    static const StationTable& current(db::Database& db)
    {
        static std::optional<StationTable> kept;
        const db::TableVersion version = db.tableVersion(QStringLiteral("724"));
        if (!kept || kept->version_ != version) {
            kept.reset();
            kept.emplace(db, version);
        }
        return *kept;
    }

    // The first record of the port; -1 when none.
    int recordOfPort(int port) const { return rowOfPort_.value(port, -1); }
    // The first record whose number in the tenant (0, 1 or kEitherTenant) equals `number`; -1 when none.
    int recordOfNumber(const QString& number, int tenant) const
    {
        const QString key = number.toCaseFolded();
        if (tenant != kEitherTenant)
            return rowOfNumber_[size_t(tenant)].value(key, -1);
        const int first = rowOfNumber_[0].value(key, -1);
        const int second = rowOfNumber_[1].value(key, -1);
        return first < 0 ? second : (second < 0 ? first : std::min(first, second));
    }
    const QVariant& number(int record, int tenant) const { return records_[size_t(record)].numbers[size_t(tenant)]; }
    const QVariant& firstField(int record) const { return records_[size_t(record)].firstField; }

    StationTable(db::Database& db, const db::TableVersion& version) : version_(version)
    {
        auto rs = db.openRecordset(QStringLiteral("SELECT * FROM 724"));
        const int portField = rs->fieldIndex(QStringLiteral("port_no"));
        const int numberFields[2] = {rs->fieldIndex(stationColumn(0)), rs->fieldIndex(stationColumn(1))};
        if (portField < 0 || numberFields[0] < 0 || numberFields[1] < 0)
            throw db::DbError(db::DbErrorCode::NoSuchField, QStringLiteral("Table 724 lacks a port or station field"));
        for (; !rs->eof(); rs->moveNext()) {
            const int record = int(records_.size());
            records_.push_back({rs->field(F724::port_no), {rs->field(numberFields[0]), rs->field(numberFields[1])}});
            // The field holds whole numbers; anything else never equals a port.
            const QVariant port = rs->field(portField);
            if (port.typeId() == QMetaType::Int || port.typeId() == QMetaType::LongLong) {
                if (!rowOfPort_.contains(port.toLongLong()))
                    rowOfPort_.insert(port.toLongLong(), record);
            }
            for (int t = 0; t <= 1; ++t) {
                const QVariant& stored = records_.back().numbers[size_t(t)];
                const QString key = stored.toString().toCaseFolded();
                if (!stored.isNull() && !rowOfNumber_[size_t(t)].contains(key))
                    rowOfNumber_[size_t(t)].insert(key, record);
            }
        }
    }

private:
    struct Record {
        QVariant firstField;
        std::array<QVariant, 2> numbers;
    };
    db::TableVersion version_;
    std::vector<Record> records_;
    QHash<qlonglong, int> rowOfPort_;
    std::array<QHash<QString, int>, 2> rowOfNumber_;
};

} // namespace

// ---- the tenant map

void PortTenantMap::reset(int lastPort)
{
    tenants_.assign(static_cast<size_t>(lastPort < 0 ? 0 : lastPort + 1), 0);
}

void PortTenantMap::check(int port) const
{
    if (port < 0 || port >= size())
        throw IndexError(QStringLiteral("port %1 outside the tenant map (0..%2)").arg(port).arg(size() - 1));
}

std::uint8_t PortTenantMap::at(int port) const
{
    check(port);
    return tenants_[static_cast<size_t>(port)];
}

void PortTenantMap::set(int port, std::uint8_t tenant)
{
    check(port);
    tenants_[static_cast<size_t>(port)] = tenant;
}

// ---- station numbers

QString GetNumberOfPort(int portNo, int tenant)
{
    try {
        db::Database& db = ConfigDatabase();
        if (portNo == kAllStationsPort)
            return LoadTitleString(kAllStationsText);
        if (tenant < 0 || tenant > kEitherTenant)
            return {};
        const StationTable& stations = StationTable::current(db);
        const int record = stations.recordOfPort(portNo);
        if (record < 0)
            return {};
        if (tenant == kEitherTenant) {
            for (int t = 0; t <= 1; ++t) {
                const QVariant& number = stations.number(record, t);
                if (!isBlank(number))
                    return vb::Trim(number.toString());
            }
            return {};
        }
        const QVariant& number = stations.number(record, tenant);
        return isBlank(number) ? QString() : vb::Trim(number.toString());
    } catch (const db::DbError&) {
        return {};
    }
}

int GetPortOfNumber(const QString& number, int tenant)
{
    try {
        if (tenant < 0 || tenant > kEitherTenant)
            return -1;
        const StationTable& stations = StationTable::current(ConfigDatabase());
        const int record = stations.recordOfNumber(number, tenant);
        if (record < 0)
            return -1;
        return static_cast<std::int16_t>(stations.firstField(record).toInt());
    } catch (const db::DbError&) {
        return -1;
    }
}

bool CheckNumberOfLineType(int tenant, const QString& number)
{
    if (tenant != 0 && tenant != 1)
        return false;
    auto lineTypes = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM LineType"));
    const auto byClass = db::Criteria::eq(QStringLiteral("mmc_no"), kLineTypeStations);
    for (lineTypes->findFirst(byClass); !lineTypes->noMatch(); lineTypes->findNext(byClass)) {
        if (!IsRowApplicable(*lineTypes))
            continue;
        // device_count counts the device codes from device1 on; a count beyond the row is cut.
        const int count = std::min(lineTypes->field(F_LineType::device_count).toInt(),
                                   lineTypes->fieldCount() - F_LineType::device1);
        if (count <= 0)
            return false;  // an empty class holds no station
        QStringList alternatives;
        QVariantList params;
        for (int k = 1; k <= count; ++k) {
            alternatives << QStringLiteral("device = ?");
            params << lineTypes->field(F_LineType::device1 + k - 1);
        }
        params << number;
        auto ports = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 724 WHERE (") + alternatives.join(QStringLiteral(" or ")) + QStringLiteral(") and ") + stationColumn(tenant) + QStringLiteral(" = ?"),
                                                    params);
        return !ports->eof();
    }
    return false;
}

// ---- tenants of the ports

void GetPortTenant()
{
    gPortTenant.reset(gPortMax);
    try {
        auto ranges = portRanges(QStringLiteral(" and End <= ? ORDER BY start"), {gPortMax});
        // Table 803 by cabinet, slot and position; the first record of each counts.
        QHash<QString, QVariant> tenants;
        auto assigned = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 803"));
        for (; !assigned->eof(); assigned->moveNext()) {
            const QString key = QStringLiteral("%1/%2/%3")
                                    .arg(assigned->field(QStringLiteral("cabinet_no")).toInt())
                                    .arg(assigned->field(QStringLiteral("slot_no")).toInt())
                                    .arg(assigned->field(QStringLiteral("port_no")).toInt());
            if (!tenants.contains(key))
                tenants.insert(key, assigned->field(QStringLiteral("tenant_no")));
        }
        for (int c = 0; c <= kMaxCabinet; ++c) {
            for (int s = 0; s <= kMaxTenantSlot; ++s) {
                const auto slot = db::Criteria::eq(QStringLiteral("cabinet"), c) && db::Criteria::eq(QStringLiteral("slot"), s);
                for (ranges->findFirst(slot); !ranges->noMatch(); ranges->findNext(slot)) {
                    if (!IsRowApplicable(*ranges))
                        continue;
                    const int start = ranges->field(QStringLiteral("Start")).toInt();
                    const int count = ranges->field(QStringLiteral("Count")).toInt();
                    for (int k = 0; k < count; ++k) {
                        const QVariant tenant = tenants.value(QStringLiteral("%1/%2/%3").arg(c).arg(s).arg(k));
                        const int port = start + k;
                        if (port < 0 || port >= gPortTenant.size())
                            break;  // a range longer than the map: the rest is not a station port
                        const bool assigned = !tenant.isNull() && tenant.toInt() != kNotSetByte;
                        gPortTenant.set(port, static_cast<std::uint8_t>(assigned ? tenant.toInt() : TenantOfUnassignedPort(port)));
                    }
                    break;  // the first applicable range of the slot
                }
            }
        }
    } catch (const db::DbError&) {
        // the map stays as far as it was filled
    }
}

int TenantOfUnassignedPort(int port)
{
    return GetNumberOfPort(port, 0).isEmpty() && !GetNumberOfPort(port, 1).isEmpty() ? 1 : 0;
}

bool IsPortOfTenant(int port, int tenant)
{
    if (port > gPortMax)
        return true;
    return gPortTenant.at(port) == tenant;
}

int GetFirstPortOfSlot(int cabinet, int slot)
{
    auto ranges = portRanges(QStringLiteral(" ORDER BY start"));
    const auto bySlot = db::Criteria::eq(QStringLiteral("cabinet"), cabinet) && db::Criteria::eq(QStringLiteral("slot"), slot);
    for (ranges->findFirst(bySlot); !ranges->noMatch(); ranges->findNext(bySlot)) {
        if (IsRowApplicable(*ranges))
            return static_cast<std::int16_t>(ranges->field(QStringLiteral("Start")).toInt());
    }
    return -1;
}

// ---- paired stations

QString GetPairPort(const QString& number, int tenant)
{
    const int port = GetPortOfNumber(number, tenant);
    if (port < 0)
        return {};  // no such station: -1 is also the "no partner" value of table 217
    auto pairs = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 217"));
    QVariant partner;
    pairs->findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
    if (!pairs->noMatch()) {
        partner = pairs->field(QStringLiteral("pair_port"));
    } else {
        pairs->findFirst(db::Criteria::eq(QStringLiteral("pair_port"), port));
        if (pairs->noMatch())
            return {};
        partner = pairs->field(QStringLiteral("port_no"));
    }
    if (partner.isNull() || partner.toInt() < 0)
        return {};
    return GetNumberOfPort(partner.toInt(), tenant);
}

void TraceMessage(const QString&) {}

} // namespace q40
