#include "core/port_device.h"
#include "platform/db/recordset.h"
#include <memory>

namespace q40 {

namespace {

constexpr int kDeviceField = 1;   // 8061 device_id and 724 Device stand second in both

std::unique_ptr<db::Recordset> openPortRecord(db::Database& db, const QString& table, int port)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE port_no = ?").arg(table), {port});
    if (rs->eof())
        throw PortDeviceError(port, table);
    return rs;
}

void writeDevice(db::Recordset& rs, int device)
{
    rs.edit();
    rs.setField(kDeviceField, device);
    rs.update();
}

} // namespace

PortDeviceError::PortDeviceError(int port, const QString& table)
    : std::runtime_error(QStringLiteral("port %1 is not in table %2").arg(port).arg(table).toStdString()),
      port_(port), table_(table)
{
}

void SetDeviceCodeOfPort(db::Database& db, int port, int device)
{
    // Both records are found before either is written.
    auto cardPorts = openPortRecord(db, QStringLiteral("8061"), port);
    auto numberPlan = openPortRecord(db, QStringLiteral("724"), port);
    writeDevice(*cardPorts, device);
    writeDevice(*numberPlan, device);
}

void SetDeviceCodeWherePresent(db::Database& db, int port, int device)
{
    for (const QString& table : {QStringLiteral("8061"), QStringLiteral("724")}) {
        auto record = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE port_no = ?").arg(table), {port});
        if (!record->eof())
            writeDevice(*record, device);
    }
}

} // namespace q40
