// The group of MMC 500-599: timer, tone and calendar sheets. Its registration: the MMCs,
// print layouts and editing rules it brings (see mmc/mmc_groups.h). MMC 509 and 516-599 are not
// registered: they open as laid out, save nothing and print nothing.
#include "mmc/500/group_500.h"
#include "mmc/500/print_500.h"
#include "mmcapi/mmc_registry.h"
#include "print/print_registry.h"

namespace q40 {

void RegisterMmcGroup_500()
{
    RegisterItemSheets();
    RegisterPortTimerSheets();
    RegisterSystemValueSheets();
    RegisterWeekScheduleSheet();
    RegisterDateListSheets();
    RegisterTenantTimeSheets();
    RegisterPrintLayout(PrintGroup::Mmc500, &PrintDataOfMmc_500);
}

} // namespace q40
