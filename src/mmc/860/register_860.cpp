// The group of MMC 860-999: system option, log and maintenance sheets. Its registration: the
// MMCs (of the dispatch rows 860 and 900), print layouts and editing rules it brings (see
// mmc/mmc_groups.h). The print frame of every MMC from 850 up is here.
#include "mmc/860/group_860.h"
#include "mmc/860/print_850.h"
#include "print/print_registry.h"

namespace q40 {

void RegisterMmcGroup_860()
{
    RegisterSystemOptionSheet();
    RegisterMemoryDumpSheet();
    RegisterCardSettingsSheet();
    RegisterNodeInformationSheet();
    RegisterSystemPortSheets();
    RegisterLogSheets();
    RegisterSystemTimerSheet();
    RegisterPrintLayout(PrintGroup::Mmc850, &PrintDataOfMmc_850);
}

} // namespace q40
