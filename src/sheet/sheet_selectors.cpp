/*
 * Holds the single hook set shared by the sheet windows, built on first use.
 */
#include "sheet/sheet_selectors.h"

namespace q40 {

SheetSelectorHooks& sheetSelectorHooks()
{
    static SheetSelectorHooks hooks;
    return hooks;
}

} // namespace q40
