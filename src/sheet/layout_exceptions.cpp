/*
 * Holds one replaceable layout procedure and runs it on the active sheet.
 */
#include "sheet/layout_exceptions.h"
#include "mmcapi/mmc_registry.h"
#include "sheet/sheet_globals.h"

namespace q40 {

namespace {

LayoutExceptionProc& installed()
{
    static LayoutExceptionProc proc;
    return proc;
}

} // namespace

bool HasLayoutException(int mmc)
{
    const MmcProcs* procs = FindMmc(mmc);
    return procs && procs->layOut;
}

void Draw_SheetOfMmc_Exception(int mmc, int tenant, int group)
{
    // Without an active sheet the call is skipped too, because the procedure takes the sheet by
    // reference.
    if (installed() && gActiveSheet)
        installed()(*gActiveSheet, mmc, tenant, group);
}

void SetLayoutExceptionProc(LayoutExceptionProc proc)
{
    installed() = std::move(proc);
}

} // namespace q40
