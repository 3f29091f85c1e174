// The group of the wireless sheets (MMC 845-849) and the status and list sheets (MMC 850-859,
// 8511). Their fill and save run in the frames of the IP station group (mmc/840/group_840.h);
// this registers the MMCs, each with its editing rules and print layout (see mmc/mmc_groups.h).
#include "mmc/845/group_845.h"

namespace q40 {

void RegisterMmcGroup_845()
{
    RegisterWirelessSheet();
    RegisterWirelessPortSheets();
    RegisterWirelessDeviceSheet();
    RegisterPortAddressSheet();
    RegisterStatusSheets();
    RegisterRecordListSheets();
    RegisterVirtualCabinetSheet();
}

} // namespace q40
