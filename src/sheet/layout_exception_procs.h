#pragma once
#include "mmcapi/sheet_surface.h"

namespace q40 {

// The per-MMC additions to a sheet's layout (Draw_SheetOfMmc_Exception's work): empties the
// group selector and the hidden sorter, runs the layOut of the MMC's description (the
// selector's pages, stations, cards, items or key sets, item rows and columns, header rows, the
// second grid) and shows the selector's first entry. A database or grid error ends it quietly: what was
// laid out stays and the selector's text is not set.
void DrawLayoutException(SheetSurface& sheet, int mmc, int tenant);

// Installs DrawLayoutException as the layout's exception procedure (SetLayoutExceptionProc).
void InstallLayoutExceptions();

} // namespace q40
