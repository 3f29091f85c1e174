#include "core/port_device.h"
#include "core/open_database.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"

namespace q40 {

namespace {

constexpr int kNoDevice = 255;

QString fieldName(db::Database& config, const QString& table, int position)
{
    const db::TableDef def = config.tableDef(table);
    if (position >= int(def.fields.size()))
        throw db::DbError(db::DbErrorCode::NoSuchField, QStringLiteral("%1 has no field %2").arg(table).arg(position));
    return def.fields[std::size_t(position)].name;
}

// A field name from the catalogue goes into the statement quoted, so that no name can be read
// as a keyword.
QString quoted(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

bool holdsPort(db::Database& db, const QString& table, int port)
{
    return !db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE port_no = ?").arg(table), {port})->eof();
}

} // namespace

PortDeviceWriter::PortDeviceWriter(db::Database& config)
    : config_(config),
      portTableDevice_(fieldName(config, QStringLiteral("8061"), 1)),
      planDevice_(fieldName(config, QStringLiteral("724"), 1)),
      planTenant1_(fieldName(config, QStringLiteral("724"), 2)),
      planTenant2_(fieldName(config, QStringLiteral("724"), 3))
{
}

PortDeviceRows PortDeviceWriter::set(int port, int device)
{
    if (device < 0 || device > kNoDevice)
        throw db::DbError(db::DbErrorCode::Generic, QStringLiteral("device code %1 is no byte").arg(device));
    PortDeviceRows rows;
    rows.portTable = config_.execute(QStringLiteral("UPDATE 8061 SET %1 = ? WHERE port_no = ?").arg(quoted(portTableDevice_)),
                                     {device, port})
                     > 0;
    rows.numberPlan = config_.execute(QStringLiteral("UPDATE 724 SET %1 = ? WHERE port_no = ?").arg(quoted(planDevice_)),
                                      {device, port})
                      > 0;
    if (device == kNoDevice) {
        // A port without a device has no station number; a number that is not set stays so,
        // and a save over the port changes nothing it did not have.
        for (const QString& number : {planTenant1_, planTenant2_})
            config_.execute(QStringLiteral("UPDATE 724 SET %1 = ? WHERE port_no = ? AND %1 IS NOT NULL").arg(quoted(number)),
                            {QString(), port});
    }
    return rows;
}

PortDeviceRows SetDeviceOfPort(int port, int device)
{
    return PortDeviceWriter(ConfigDatabase()).set(port, device);
}

PortDeviceError::PortDeviceError(int port, const QString& table)
    : std::runtime_error(QStringLiteral("port %1 is not in table %2").arg(port).arg(table).toStdString()),
      port_(port), table_(table)
{
}

void SetDeviceCodeOfPort(db::Database& db, int port, int device)
{
    // Both records are found before either is written.
    for (const QString& table : {QStringLiteral("8061"), QStringLiteral("724")}) {
        if (!holdsPort(db, table, port))
            throw PortDeviceError(port, table);
    }
    PortDeviceWriter(db).set(port, device);
}

void SetDeviceCodeWherePresent(db::Database& db, int port, int device)
{
    if (device < 0 || device > kNoDevice)
        throw db::DbError(db::DbErrorCode::Generic, QStringLiteral("device code %1 is no byte").arg(device));
    // Only the device code follows here; a table without the port's record is left alone.
    for (const QString& table : {QStringLiteral("8061"), QStringLiteral("724")}) {
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE port_no = ?").arg(table, quoted(fieldName(db, table, 1))),
                   {device, port});
    }
}

} // namespace q40
