// MMC 433: the trunk access matrix, one port's flags towards ports 300-499 at a time; MMC 437:
// a free text per trunk line port; MMC 438: the gain mode and two gains per port.
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmc/common/bit_flags.h"

namespace q40 {

namespace {

// 200 rows labelled 301 to 500 (the target port + 1), their flags in fields 1-25; the selector
// entries 301-500 stand for ports 300-499.
const FlagMatrix kMatrix433{{{1, 1}}, 300, 25, 300, 200};

// Gains not set show 1; an emptied gain stores 0.
FieldCell GainCell()
{
    return NumberCell(0, ShowsLiteral(QStringLiteral("1")), 0);
}

} // namespace

void RegisterTrunkPortTextSheets()
{
    RegisterMmc(433, MmcProcs{[](MmcContext& context) { FillFlagMatrix(context, kMatrix433); },
                              [](MmcContext& context) { return SaveFlagMatrix(context, kMatrix433); }});
    RegisterMmc(437, TrunkPortSheet({At(2, 1, TextCell())}));
    RegisterMmc(438, TrunkPortSheet({At(2, 1, CodeCell(0)), At(3, 2, GainCell()), At(4, 3, GainCell())}));
}

} // namespace q40
