#pragma once
#include <functional>

namespace q40 {

class SheetWindow;

// The events of a sheet window's selectors: a tenant chosen, a group chosen (also when code sets
// the group selector's ListIndex), a key pressed in the group selector. The selector procedures
// (save question, index labels, refill) install them; until then a choice changes nothing else.
struct SheetSelectorHooks {
    std::function<void(SheetWindow&)> tenantClick;
    std::function<void(SheetWindow&)> groupClick;
    std::function<void(SheetWindow&, int& keyCode, int shift)> groupKeyDown;
};

SheetSelectorHooks& sheetSelectorHooks();

} // namespace q40
