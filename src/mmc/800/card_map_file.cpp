// MMC 806 printed to a file: the card grid, then for each shown card that has ports the card's
// line and its port list.
#include "core/card_lookup.h"
#include "core/lang.h"
#include "mmc/800/group_800.h"
#include "platform/vb/runtime.h"
#include "sheet/card_port_list.h"
#include "sheet/card_slots.h"
#include "sheet/file_sheet.h"

namespace q40 {

namespace {

constexpr int kTextNoCard = 10000;

int numberOf(const QString& text)
{
    try {
        return int(vb::Val(text));
    } catch (const vb::VbError&) {
        return 0;
    }
}

// The port list of the card in row `row` of the card grid (rows are slots + 1, the group index
// the cabinet). False when the row names no card, or the card's slot has no ports listed in
// port_info; the cardless slots 5 and 6 give an empty list and true.
bool SetCardPortList(FileSheet& file, int row, int col)
{
    GridModel& toll = file.grdToll();
    const int cabinet = numberOf(file.lblIndex2().caption());
    const int slot = row - 1;
    const QString name = vb::Trim(file.grdForm().textMatrix(row, col));
    toll.setRows(toll.fixedRows());
    if (name.isEmpty() || name == LoadTitleString(kTextNoCard).trimmed())
        return false;
    const std::optional<CardType> card = CardTypeByName(name);
    if (!card)
        return false;
    if (PortTableSlotOf(slot) < 0)
        return true;
    if (!PortRangeOfSlot(cabinet, slot))
        return false;
    ShowCardPorts(toll, cabinet, slot, card);
    return true;
}

// " (<group caption> <group>-<row heading> <row>: <card>)"
QString cardLine(FileSheet& file, int row)
{
    const GridModel& form = file.grdForm();
    const QString heading = form.fixedRows() > 0 && form.fixedCols() > 0
                                ? form.textMatrix(form.fixedRows() - 1, form.fixedCols() - 1)
                                : QString();
    return QStringLiteral(" (") + file.lblGroup().caption() + QLatin1Char(' ') + file.cboGroup().text()
           + QLatin1Char('-') + heading + QLatin1Char(' ') + QString::number(row) + QStringLiteral(": ")
           + form.textMatrix(row, form.fixedCols()) + QLatin1Char(')');
}

} // namespace

void WriteCardMapToFile(FileSheet& file)
{
    file.vSetPrintOption(2);
    file.vPrintSheet(FileSheet::CardGrid);
    const GridModel& form = file.grdForm();
    for (int r = form.fixedRows(); r < form.rows(); ++r) {
        if (!form.rowShown(r) || !SetCardPortList(file, r, form.fixedCols()))
            continue;
        file.vWriteText(cardLine(file, r));
        file.vPrintSheet(FileSheet::PortList);
    }
}

} // namespace q40
