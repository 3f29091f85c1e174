#pragma once
#include "platform/db/database.h"
#include <QString>
#include <stdexcept>

// A port's device code is kept twice: in the card layout (table 8061, device_id) and in the
// numbering plan (table 724, Device), which the port lists of the sheets read. Every writer
// sets both through here, so the two never disagree.
namespace q40 {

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

// Sets the device code of `port` in 8061 and 724 of `db`. A port missing from either table
// throws PortDeviceError before anything is written; a code the field cannot hold throws the
// database layer's error. Other ports are never touched.
void SetDeviceCodeOfPort(db::Database& db, int port, int device);
// The same for a writer that keeps the code in step only where the port is held: a table
// without a record of the port is left as it is for it, and nothing is thrown for it.
void SetDeviceCodeWherePresent(db::Database& db, int port, int device);

} // namespace q40
