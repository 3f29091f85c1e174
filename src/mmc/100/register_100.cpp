/*
 * One call enters the sheets of MMC 100 to 199 and two print dispatchers, split at MMC 110, in the
 * registries that look them up by number.
 */
#include "mmc/100/group_100.h"
#include "mmc/100/print_100.h"
#include "print/print_registry.h"

namespace q40 {

void RegisterMmcGroup_100()
{
    RegisterStationSheets();
    RegisterPasscodeSheet();
    RegisterSpeedDialSheet();
    RegisterPortStatusSheet();
    RegisterTenantStatusSheet();
    RegisterStationOptionSheets();
    RegisterStationListSheets();
    RegisterMessageSheets();
    RegisterPrintLayout(PrintGroup::Mmc100, &PrintDataOfMmc_100);
    RegisterPrintLayout(PrintGroup::Mmc110, &PrintDataOfMmc_110);
}

} // namespace q40
