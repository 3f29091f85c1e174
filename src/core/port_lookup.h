#pragma once
#include <QString>

// The shared lookups between ports and what the user sees: station numbers per tenant (table
// 724 of gDbConfig), membership of a device class (LineType 1021) and paired stations (table
// 217). Tenant index: 0 tenant 1 (tenant1_no), 1 tenant 2 (tenant2_no); the station-number
// lookups also take 2, either tenant, tenant 1 first.
//
// These are the station lookups of the core; their definitions come with the core's port and
// station lookup module.
namespace q40 {

// The station number of a port in a tenant; text 10001 for port 2000; empty when none.
QString GetNumberOfPort(int portNo, int tenant);
// The port of a station number, compared as a whole text ("0201" is not "201"); -1 when none.
int GetPortOfNumber(const QString& number, int tenant);
// Whether the station number belongs, in the tenant (0 or 1), to a port whose device is in the
// LineType class 1021.
bool CheckNumberOfLineType(int tenant, const QString& number);
// The station number of the partner of a paired station; empty when it is not paired.
QString GetPairPort(const QString& number, int tenant);

} // namespace q40
