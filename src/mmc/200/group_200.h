#pragma once
#include "mmcapi/sheet_surface.h"

// The tenant and station sheets, MMC 200-299: one record per tenant (tenant_no holds the
// 0-based tenant index) or one record per station port (port_no). Option codes are the
// value-list text numbers themselves (no column base); a record without a code shows text 0.
namespace q40 {

// The summaries 213, 215, 216, 218 and 220 have a description without fill or save
// (layoutOnly): they show what the layout draws.

// The per-MMC registrations, one function per family of sheets.
void RegisterTenantSheets_200();        // 201, 202, 203, 206, 210, 214
void RegisterPortSheets_200();          // 204, 205, 207, 208, 209, 211, 212, 221, 222, 223, 225
void RegisterPairSheet_200();           // 217
void RegisterTimePlanSheet_200();       // 219
void RegisterStationRecordSheet_200();  // 224

// Copies the per-port settings of station 1 to station 2 in the tables 100, 102, 301, 310, 614,
// 741 and 743 (table 100: field 2 only). A table where either station has no record is left
// alone; in 741, which holds a record per tenant and port, the records of `tenant` are used.
void CheckPortInUse(const QString& number1, const QString& number2, int tenant);

} // namespace q40
