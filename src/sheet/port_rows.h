#pragma once
#include <QString>
#include <vector>

namespace q40 {

struct PortRow {
    int port;
    QString number;  // the station number of the port in the tenant, trimmed
};

// The ports a port-based sheet of the MMC lists for the tenant, in port order (the rule of
// CheckDeviceOfMmc below). Database errors end the list where they happen.
std::vector<PortRow> PortRowsOfMmc(int mmc, int tenant);

// Lays out the port rows of a port-based sheet on gActiveSheet's grdForm: one row per port of
// the MMC's device kinds (its first applicable LineType row) in port order, column 0 the port
// and column 1 its station number for the tenant. Ports without a station number in the
// tenant, ports of the cards that carry no stations of this kind and ports outside a partial
// selection are passed over. Without a LineType row the sheet keeps no data rows. A database
// error ends the layout quietly with the rows added so far.
void CheckDeviceOfMmc(int mmc, int tenant);

} // namespace q40
