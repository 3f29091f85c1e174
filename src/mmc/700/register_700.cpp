// The group of MMC 700-719, 7091 and 7092: class-of-service, code and routing sheets. Its
// registration: the MMCs, editing rules and print layouts it brings (see mmc/mmc_groups.h). MMC 700 and 706
// are not registered: they open as laid out and save nothing.
#include "mmc/700/group_700.h"
#include "mmc/700/print_700.h"
#include "mmcapi/mmc_registry.h"
#include "print/print_registry.h"

namespace q40 {

void RegisterMmcGroup_700()
{
    RegisterCosFeatureSheet();
    RegisterCodeTableSheets();
    RegisterSystemSpeedDialSheet();
    RegisterCodeListSheets();
    RegisterTenantTableSheets();
    RegisterCodeRouteSheet();
    RegisterSettingsPages();
    RegisterTextTableSheets();
    RegisterPrintLayout(PrintGroup::Mmc700, &PrintDataOfMmc_700);
}

} // namespace q40
