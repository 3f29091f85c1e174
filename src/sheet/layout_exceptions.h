#pragma once
#include "mmcapi/sheet_surface.h"
#include <functional>

namespace q40 {

// The MMCs whose layout needs more than sheet_draw and mmc_text can say (group lists, item
// rows, the second grid ...): those whose description adds to the drawn layout
// (MmcProcs::layOut). The layout hands them to Draw_SheetOfMmc_Exception.
bool HasLayoutException(int mmc);

// The per-MMC additions to a layout, on gActiveSheet, after the general layout and before the
// fill. Runs the installed procedure; does nothing while none is installed.
void Draw_SheetOfMmc_Exception(int mmc, int tenant, int group);

using LayoutExceptionProc = std::function<void(SheetSurface& sheet, int mmc, int tenant, int group)>;
void SetLayoutExceptionProc(LayoutExceptionProc proc);

} // namespace q40
