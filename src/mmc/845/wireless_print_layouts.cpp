// The print layouts of the wireless sheets MMC 845, 848 and 849, declared for the print frame of
// MMC 830-849 (mmc/820/print_830.h) and given to each MMC's description.
#include "mmc/845/group_845.h"

namespace q40 {

using namespace print830;

// One line per shown row of the page, under the page's heading.
NetPrint NetPrintOf845()
{
    return {LinePerRow{.heading = Heading::GroupTrimmed, .line = Join({Fill(V(0), 30), Lit(QStringLiteral(": ")), V(1)})}};
}

// The port addresses: page 0 three entries a line, the station and the shown address, page 1
// (the hardware addresses) four.
NetPrint NetPrintOf848()
{
    return {Items{.heading = Heading::GroupTrimmed,
                  .firstLine = QStringLiteral("  "),
                  .item = Join({Lit(QStringLiteral("[")), Right(V(0), 3), Lit(QStringLiteral("] ")),
                                EachCol(Cols::WidthNotZero, Fill(VCol(), 8), Fill(VCol(), 20))}),
                  .perLine = 3,
                  .restart = QStringLiteral("  ")},
            Items{.heading = Heading::GroupTrimmed,
                  .firstLine = QStringLiteral("  "),
                  .item = Join({Lit(QStringLiteral("(")), Right(V(0), 3), Lit(QStringLiteral(") ")), Fill(V(3), 16)}),
                  .perLine = 4,
                  .restart = QStringLiteral("  ")}};
}

// Every row, hidden or not: the station, then each column under its pair of titles.
NetPrint NetPrintOf849()
{
    return {Block{.rowPrefix = Join({Lit(QStringLiteral("(")), Right(V(1), 4), Lit(QStringLiteral(") "))}),
                  .cols = Cols::All,
                  .item = Join({Fill(TitlePairOfCol(4), 18), Lit(QStringLiteral(": ")), Fill(VCol(), 18)}),
                  .everyRow = true}};
}

} // namespace q40
