// The group of MMC 820-839: network sheets. Its registration: the MMCs, print
// layouts and editing rules it brings (see mmc/mmc_groups.h).
#include "mmc/820/group_820.h"
#include "mmc/820/print_830.h"
#include "print/print_registry.h"

namespace q40 {

void RegisterMmcGroup_820()
{
    RegisterAddressListSheet();
    RegisterCardSheets();
    RegisterPortTypeSheet();
    RegisterClassItemSheet();
    RegisterStationNumberSheets();
    RegisterPortEntrySheet();
    RegisterNetworkRecordSheet();
    RegisterCardNetworkSheet();
    RegisterKeyedListSheets();
    RegisterGatewaySheet();
    RegisterFrameSettingsSheet();
    RegisterNetworkTextSheet();
    RegisterNetworkItemsSheet();
    RegisterSipContactSheet();
    // MMC 820-829 print through the hardware group's layouts; 830-849 through this frame.
    RegisterPrintLayout(PrintGroup::Mmc830, &PrintDataOfMmc_830);
}

} // namespace q40
