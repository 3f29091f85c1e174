#include "sheet/sheet_edit_hooks.h"

namespace q40 {

SheetEditHooks& sheetEditHooks()
{
    static SheetEditHooks hooks;
    return hooks;
}

void SetSheetEditHooks(SheetEditHooks hooks)
{
    sheetEditHooks() = std::move(hooks);
}

} // namespace q40
