/*
 * Turns stored field values into cell texts and back for the sheets of this family, with 255 as
 * the unset mark of a byte field and -1 that of a word field, and adjusts the grid's layout.
 */
#include "mmc/600/group_cells.h"
#include "core/applicability.h"
#include "core/rounding.h"
#include "mmc/common/option_cells.h"
#include "platform/vb/runtime.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_globals.h"

namespace q40::g600 {

namespace {
constexpr int kByteNotSet = 255;
constexpr int kWordNotSet = -1;
} // namespace

bool IsWordNotSet(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == kWordNotSet;
}

bool IsByteNotSet(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == kByteNotSet;
}

double NumberOfCell(const QString& cell)
{
    return vb::Val(cell.trimmed());
}

int RoundedNumberOfCell(const QString& cell)
{
    // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
    return static_cast<int>(roundHalfEven(NumberOfCell(cell)));
}

QString OptionShown(MmcContext& context, const QVariant& stored, int base, const QString& notSetText)
{
    if (IsByteNotSet(stored))
        return notSetText;
    return ListText(context, stored.toInt() + base);
}

int OptionStored(MmcContext& context, const QString& cell, int base)
{
    return OptionCode(context, cell, base, 0);
}

QString NumberShown(const QVariant& stored, const QString& notSetText)
{
    return IsByteNotSet(stored) ? notSetText : QString::number(stored.toInt());
}

int NumberStored(const QString& cell)
{
    return cell.trimmed().isEmpty() ? 0 : RoundedNumberOfCell(cell);
}

QString DefaultText(MmcContext& context, int textId)
{
    return context.itemDefault ? GetItemText(*context.itemDefault, textId) : QString();
}

void LayOutPorts(MmcContext& context, int key)
{
    // CheckDeviceOfMmc is handed no sheet, so the context's sheet is made the active one for the
    // call and the previous one is put back afterwards.
    SheetSurface* previous = gActiveSheet;
    gActiveSheet = &context.sheet;
    CheckDeviceOfMmc(key, context.tenant);
    gActiveSheet = previous;
}

void HideRows(GridModel& grid, int first, int last)
{
    // The minimum height goes to 0 first, so that it cannot hold the rows open.
    grid.setRowHeightMin(0);
    for (int row = first; row <= last && row < grid.rows(); ++row)
        grid.setRowHeight(row, 0);
}

} // namespace q40::g600
