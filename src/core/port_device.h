#pragma once
#include "platform/db/database.h"
#include <QString>
#include <stdexcept>

// A port's device code is kept twice in the configuration: in the port table 8061 (field 1)
// and in the number plan 724 (field Device), which the port lists of the sheets read. Every
// writer of a port's device goes through here, so that the two never disagree. Device 255 (no
// device) also empties the port's station numbers in both tenants: a port without a device has
// no station.
namespace q40 {

struct PortDeviceRows {
    bool portTable = false;   // 8061 held the port
    bool numberPlan = false;  // 724 held the port
};

// Writes device codes into one configuration database; the field names are read once.
class PortDeviceWriter {
public:
    explicit PortDeviceWriter(db::Database& config);

    // Sets the port's device in both tables; a table without the port is left alone (neither
    // adds rows). A code outside 0..255 throws DbError; database errors reach the caller.
    PortDeviceRows set(int port, int device);

private:
    db::Database& config_;
    QString portTableDevice_;  // field 1 of 8061
    QString planDevice_;       // field 1 of 724
    QString planTenant1_;      // field 2 of 724
    QString planTenant2_;      // field 3 of 724
};

// One port on the configuration database in hand (gDbConfig).
PortDeviceRows SetDeviceOfPort(int port, int device);

// A port that one of the two tables does not hold. Nothing was written for it.
class PortDeviceError : public std::runtime_error {
public:
    PortDeviceError(int port, const QString& table);
    int port() const { return port_; }
    QString table() const { return table_; }

private:
    int port_;
    QString table_;
};

// For a writer whose port must be in both tables: sets the device code of `port` in 8061 and
// 724 of `db` as PortDeviceWriter does. A port missing from either table throws
// PortDeviceError before anything is written; a code that is no byte throws the database
// layer's error. Other ports are never touched.
void SetDeviceCodeOfPort(db::Database& db, int port, int device);
// The same for a writer that keeps the code in step only where the port is held: a table
// without a record of the port is left as it is for it, and nothing is thrown for it.
void SetDeviceCodeWherePresent(db::Database& db, int port, int device);

} // namespace q40
