#pragma once
#include "mmc/common/leading_numbers.h"
#include "mmcapi/mmc_description.h"
#include <QString>
#include <QVariant>

// Cell conversions the station sheets share beyond the common cells.
namespace q40 {

// The station number of a stored port in the sheet's tenant: Null and -1 show an empty cell,
// port 2000 the all-stations text.
QString StationText(const MmcContext& context, const QVariant& stored);
// The port of a station cell in the sheet's tenant: -1 for an empty cell or a number no port
// has (the all-stations text included: only MMC 308 and 309 keep port 2000).
int StationPort(const MmcContext& context, const QString& cell);

// Lays out the port rows of the sheet (CheckDeviceOfMmc) without reading the MMC's records.
void LayOutPortRows(MmcContext& context);

} // namespace q40
