// MMC 433: the trunk access matrix, one port's flags towards ports 300-499 at a time; MMC 437:
// a free text per trunk line port; MMC 438: the gain mode and two gains per port.
#include "data/field_positions.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmc/common/bit_flags.h"
#include "sheet/exception_lists.h"
#include "sheet/port_rows.h"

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
    RegisterMmc(433, {.fill = [](MmcContext& context) { FillFlagMatrix(context, kMatrix433); },
                      .save = [](MmcContext& context) { return SaveFlagMatrix(context, kMatrix433); },
                      .layOut = [](SheetSurface& sheet, int, int) {
                          AddNumberEntries(sheet.cboGroup(), 301, 500);
                          AddAllEntry(sheet.cboGroup(), -1); },
                      .findsTypedEntry = true});
    // The lines of table 411 of the kinds 2 and 3, when the line type has ports at all.
    MmcProcs texts437 = TrunkPortSheet({At(2, F437::text, TextCell())});
    texts437.listPorts = [](GridModel& grid, db::Recordset& ports, int tenant) {
        if (!ports.eof())
            AppendPortRowsOfLines(grid, {2, 3}, tenant);
    };
    RegisterMmc(437, std::move(texts437));
    MmcProcs gains438 = TrunkPortSheet({At(2, F438::gain_mode, CodeCell(0)), At(3, F438::transmit_gain, GainCell()), At(4, F438::receive_gain, GainCell())});
    gains438.listPorts = PortsOnCards([](int card) { return card == 97 || card == 83; });
    RegisterMmc(438, std::move(gains438));
}

} // namespace q40
