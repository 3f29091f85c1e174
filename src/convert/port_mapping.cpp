#include "convert/port_mapping.h"
#include "convert/conversion_log.h"
#include "platform/db/database.h"

namespace q40::convert {

namespace {

PortMapTable gPortMap = [] {
    PortMapTable map{};
    map.fill(kRemovedPort);
    return map;
}();

// A kind of port placed by its type: its first new port and how many places it has.
struct PlacedKind {
    int firstNewPort;
    int places;
    int taken = 0;

    int place()
    {
        if (taken >= places)
            return kRemovedPort;
        return firstNewPort + taken++;
    }
};

// Ports moved by a fixed offset; ports of no range here and not placed by type are removed.
struct FixedRange {
    int first;
    int last;
    int offset;
};
constexpr FixedRange kFixedRanges[] = {
    {0, 237, 0},
    {240, 241, -2},
    {560, 575, -192},
    {608, 623, -208},
    {672, 679, -248},
    {696, 703, -280},
    {728, 743, -344},
    {752, 983, -320},
    {984, 1079, -290},
};

constexpr int kFirstVirtualPort = 242;
constexpr int kLastVirtualPort = 303;
constexpr int kFirstIpPort = 304;
constexpr int kLastIpPort = 423;

bool isZero(const QVariant& type) { return !type.isNull() && type.toInt() == 0; }
bool isOne(const QVariant& type) { return !type.isNull() && type.toInt() == 1; }

// The type of each port of 242..423 as its record in 822 or 844 gives it.
void readTypes(db::Database& file, const QString& table, const QString& typeField, int first, int last,
               std::array<QVariant, kOldPortCount>& types)
{
    auto rs = file.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY port_no").arg(table));
    const int typeIndex = rs->fieldIndex(typeField);
    if (typeIndex < 0)
        throw db::DbError(db::DbErrorCode::NoSuchField, QStringLiteral("No field %1 in table %2").arg(typeField, table));
    for (int port = first; port <= last; ++port) {
        rs->findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
        if (!rs->noMatch())
            types[port] = rs->field(typeIndex);
    }
    rs->close();
}

QString entryText(int oldPort, int newPort)
{
    const QString target = newPort == kRemovedPort ? QStringLiteral("X") : QString::number(newPort);
    return QStringLiteral("   (%1) %2").arg(oldPort, 4).arg(target, 4);
}

} // namespace

const PortMapTable& PortMap()
{
    return gPortMap;
}

PortMapTable BuildPortMap(const std::array<QVariant, kOldPortCount>& portType)
{
    PortMapTable map{};
    map.fill(kRemovedPort);
    for (const FixedRange& range : kFixedRanges)
        for (int p = range.first; p <= range.last; ++p)
            map[p] = static_cast<std::int16_t>(p + range.offset);

    // Virtual extensions: type 0 and every other type (Null and a missing record included).
    PlacedKind virtualFirst{240, 16};
    PlacedKind virtualOther{256, 16};
    for (int p = kFirstVirtualPort; p <= kLastVirtualPort; ++p)
        map[p] = static_cast<std::int16_t>(isZero(portType[p]) ? virtualFirst.place() : virtualOther.place());

    // IP ports: type 0 and type 1 have places; type 2 has none. A port of no known type (255,
    // Null, no record) has no place either: the system would not know how to run it.
    PlacedKind ipFirst{272, 64};
    PlacedKind ipSecond{336, 32};
    for (int p = kFirstIpPort; p <= kLastIpPort; ++p) {
        if (isZero(portType[p]))
            map[p] = static_cast<std::int16_t>(ipFirst.place());
        else if (isOne(portType[p]))
            map[p] = static_cast<std::int16_t>(ipSecond.place());
        else
            map[p] = kRemovedPort;
    }
    return map;
}

void MakePortMappingTable(db::Database& file, ConversionLog& log)
{
    log.write(QStringLiteral("  >> Port Mapping Table\r\n"));
    std::array<QVariant, kOldPortCount> types{};
    readTypes(file, QStringLiteral("822"), QStringLiteral("PORT_TYPE"), kFirstVirtualPort, kLastVirtualPort, types);
    readTypes(file, QStringLiteral("844"), QStringLiteral("ZEF_TYPE"), kFirstIpPort, kLastIpPort, types);
    gPortMap = BuildPortMap(types);

    QString line;
    for (int p = 0; p < kOldPortCount; ++p) {
        line += entryText(p, gPortMap[p]);
        if (p % 5 == 4) {
            log.write(QStringLiteral("  ") + line + QStringLiteral("\r\n"));
            line.clear();
        }
    }
    if (!line.trimmed().isEmpty())
        log.write(QStringLiteral("  ") + line + QStringLiteral("\r\n"));
    log.write(QStringLiteral("\r\n"));
}

QVariant MapPortNo(const QVariant& value)
{
    // Texts are left alone: a port stored as text (709) is read as a number by its caller.
    if (value.isNull() || value.typeId() == QMetaType::QString)
        return value;
    bool numeric = false;
    const int port = value.toInt(&numeric);
    if (!numeric || port < 0 || port >= kOldPortCount)
        return value;
    return int(gPortMap[port]);
}

} // namespace q40::convert
