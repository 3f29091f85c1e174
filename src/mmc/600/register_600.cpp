// The group of MMC 600-699: group and zone sheets. Its registration: the MMCs, print layouts and
// editing rules it brings (see mmc/mmc_groups.h).
#include "mmc/600/group_600.h"
#include "mmc/600/print_600.h"
#include "print/print_registry.h"

namespace q40 {

void RegisterMmcGroup_600()
{
    RegisterTenantOperatorSheet();
    RegisterStationGroupSheet();
    RegisterMemberListSheets();
    RegisterSpeedDialBlockSheet();
    RegisterGroupOptionSheet();
    RegisterPortValueSheets();
    RegisterTenantEntrySheet();
    RegisterMemberGroupSheet();
    RegisterPrintLayout(PrintGroup::Mmc600, &PrintDataOfMmc_600);
}

} // namespace q40
