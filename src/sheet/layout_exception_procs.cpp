#include "sheet/layout_exception_procs.h"
#include "mmcapi/mmc_registry.h"
#include "sheet/layout_exceptions.h"
#include <QDebug>
#include <exception>

namespace q40 {

void DrawLayoutException(SheetSurface& sheet, int mmc, int tenant)
{
    sheet.cboGroup().clear();
    sheet.cboSort().clear();
    try {
        if (const MmcProcs* procs = FindMmc(mmc); procs && procs->layOut)
            procs->layOut(sheet, mmc, tenant);
    } catch (const std::exception& e) {
        // The fill runs as usual on what was laid out.
        qWarning("Layout exception of MMC %d ended early: %s", mmc, e.what());
        return;
    }
    // Text, not index: the selector's click (a fill) must not run during the layout.
    sheet.cboGroup().setText(sheet.cboGroup().list(0));
}

void InstallLayoutExceptions()
{
    SetLayoutExceptionProc([](SheetSurface& sheet, int mmc, int tenant, int) { DrawLayoutException(sheet, mmc, tenant); });
}

} // namespace q40
