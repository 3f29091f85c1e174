#pragma once
#include "mmcapi/sheet_surface.h"

namespace q40 {

// The sheet without a window, used while sheets are printed to a file: the layout and fill
// code fill its models exactly as they fill a sheet window's. Its controls raise no events:
// setting a selector's ListIndex (also 0 on an empty list) only selects.
class WindowlessSheet : public ModelSheet {
public:
    WindowlessSheet();

    // Empties the sheet before the next MMC is laid out: grids, selectors, captions and
    // fields back to their starting state, NoData cleared.
    void clearSheet();
};

} // namespace q40
