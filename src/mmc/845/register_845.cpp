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
    RegisterEditingRules_845();
    // One line per shown row of the page, under the page's heading.
    using namespace print830;
    RegisterNetPrintLayout(845, LinePerRow{.heading = Heading::GroupTrimmed,
                                           .line = Join({Fill(V(0), 30), Lit(QStringLiteral(": ")), V(1)})});
    // The port addresses: page 0 three entries a line, the station and the shown address, page 1
    // (the hardware addresses) four.
    RegisterNetPrintLayout(848,
                           Items{.heading = Heading::GroupTrimmed,
                                 .firstLine = QStringLiteral("  "),
                                 .item = Join({Lit(QStringLiteral("[")), Right(V(0), 3), Lit(QStringLiteral("] ")),
                                               EachCol(Cols::WidthNotZero, Fill(VCol(), 8), Fill(VCol(), 20))}),
                                 .perLine = 3,
                                 .restart = QStringLiteral("  ")},
                           Items{.heading = Heading::GroupTrimmed,
                                 .firstLine = QStringLiteral("  "),
                                 .item = Join({Lit(QStringLiteral("(")), Right(V(0), 3), Lit(QStringLiteral(") ")),
                                               Fill(V(3), 16)}),
                                 .perLine = 4,
                                 .restart = QStringLiteral("  ")});
    // Every row, hidden or not: the station, then each column under its pair of titles.
    RegisterNetPrintLayout(849, Block{.rowPrefix = Join({Lit(QStringLiteral("(")), Right(V(1), 4), Lit(QStringLiteral(") "))}),
                                      .cols = Cols::All,
                                      .item = Join({Fill(TitlePairOfCol(4), 18), Lit(QStringLiteral(": ")), Fill(VCol(), 18)}),
                                      .everyRow = true});
}

} // namespace q40
