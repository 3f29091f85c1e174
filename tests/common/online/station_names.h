#pragma once
// The station names of MMC 104 as a plain sheet (port, station number, name), for tests of the
// link and of waits that need a sheet to fetch and save but not a group's own procedures.
#include "platform/db/database.h"

namespace q40::test {

// Makes the plain station-name sheet the only sheet group.
void UseStationNamesSheet();
// The system's names "Desk 1" to "Desk 8" on ports 1 to 8, and three digital phones on a card
// (ports 16 to 18) numbered 201 to 203 in tenant 1 and 301 to 303 in tenant 2.
void SeedStationNames(db::Database& system);

} // namespace q40::test
