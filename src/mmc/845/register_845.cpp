// The group of the wireless sheets (MMC 845-849) and the status and list sheets (MMC 850-859,
// 8511). Their fill and save run in the frames of the IP station group (mmc/840/group_840.h);
// this registers the MMCs, print layouts and editing rules they bring (see mmc/mmc_groups.h).
#include "mmc/820/print_830.h"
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
    RegisterStatusPrintLayouts();
    RegisterAfterEditRules_845();
    // One line per shown row of the page, under the page's heading.
    using namespace print830;
    RegisterNetPrintLayout(845, LinePerRow{.heading = Heading::GroupTrimmed,
                                           .line = Join({Fill(V(0), 30), Lit(QStringLiteral(": ")), V(1)})});
    // Every row, hidden or not: the station, then each column under its pair of titles.
    RegisterNetPrintLayout(849, Block{.rowPrefix = Join({Lit(QStringLiteral("(")), Right(V(1), 4), Lit(QStringLiteral(") "))}),
                                      .cols = Cols::All,
                                      .item = Join({Fill(TitlePairOfCol(4), 18), Lit(QStringLiteral(": ")), Fill(VCol(), 18)}),
                                      .everyRow = true});
}

} // namespace q40
