// MMC 433: the trunk access matrix, one port's flags towards ports 300-499 at a time; MMC 437:
// a free text per trunk line port; MMC 438: the gain mode and two gains per port.
#include "data/field_positions.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmc/common/bit_flags.h"

namespace q40 {

namespace {

// 200 rows labelled 301 to 500 (the target port + 1), their flags in fields 1-25; the selector
// entries 301-500 stand for ports 300-499.
const FlagMatrix kMatrix433{{{1, 1}}, 300, 25, 300, 200};

// Gains not set show 1; an emptied gain stores 0.
TrunkCell GainCell()
{
    NumberCellRule rule;
    rule.notSetText = QStringLiteral("1");
    rule.emptyStores = 0;
    return NumberCell(rule);
}

} // namespace

void RegisterTrunkPortTextSheets()
{
    RegisterMmc(433, MmcProcs{[](MmcContext& context) { FillFlagMatrix(context, kMatrix433); },
                              [](MmcContext& context) { return SaveFlagMatrix(context, kMatrix433); }});
    RegisterMmc(437, TrunkPortSheet({{2, F437::text, TextCell()}}));
    RegisterMmc(438, TrunkPortSheet({{2, F438::gain_mode, CodeCell(0, NotSetShows::CodeZero)}, {3, F438::transmit_gain, GainCell()}, {4, F438::receive_gain, GainCell()}}));
}

} // namespace q40
