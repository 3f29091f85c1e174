/*
 * Resolves a dialled number to a port the speed dials may refer to, and reads how many blocks a
 * port owns. Both fall back to a fixed answer when nothing usable is found.
 */
#include "mmc/common/speed_dial_import.h"
#include "core/capacity.h"
#include "data/field_positions.h"
#include "import/import_run.h"

namespace q40::import {

int ReferredPort(ImportRun& run, const QString& number)
{
    if (number.isEmpty())
        return kNoPort;
    const auto station = run.lookUpStation(number);
    if (!station)
        return kNoPort;
    if (run.deviceKinds(1051).contains(station->device))
        return station->port;
    // Reached when the station's kind is not accepted; the port two above the feature base still
    // passes.
    return station->port == gFeaturePortBase + 2 ? station->port : kNoPort;
}

int SpeedDialBlocks(db::Database& config, int port, int defaultBlocks)
{
    auto rs = config.openRecordset(QStringLiteral("SELECT * FROM 606 WHERE port_no = ?"), {port});
    if (rs->eof())
        return defaultBlocks;
    const QVariant blocks = rs->field(F606::blocks);
    if (blocks.isNull() || blocks.toInt() == 255)
        return defaultBlocks;
    return blocks.toInt();
}

} // namespace q40::import
