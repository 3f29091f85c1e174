/*
 * Converts between stored ports and the station numbers in cells, within the context's tenant, and
 * lays out port rows with the context's sheet as the active one.
 */
#include "mmc/300/cells_300.h"
#include "core/port_lookup.h"
#include "platform/vb/runtime.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_globals.h"

namespace q40 {

QString StationText(const MmcContext& context, const QVariant& stored)
{
    if (stored.isNull() || stored.toInt() == -1)
        return {};
    return GetNumberOfPort(stored.toInt(), context.tenant);
}

int StationPort(const MmcContext& context, const QString& cell)
{
    const QString number = vb::Trim(cell);
    return number.isEmpty() ? -1 : GetPortOfNumber(number, context.tenant);
}

void LayOutPortRows(MmcContext& context)
{
    // CheckDeviceOfMmc is handed no sheet, so gActiveSheet names it during the call; the caller's
    // sheet comes back even after a throw.
    SheetSurface* previous = gActiveSheet;
    gActiveSheet = &context.sheet;
    try {
        CheckDeviceOfMmc(context.mmc, context.tenant);
    } catch (...) {
        gActiveSheet = previous;
        throw;
    }
    gActiveSheet = previous;
}

} // namespace q40
