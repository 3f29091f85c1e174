#pragma once
#include "mmc/common/item_sheet.h"

namespace q40 {

// The row classes of the system parameter sheets: rows 1-64 (8051: 1-144), 74, 75 options of
// base 0, 77 base 10, 78 base 20; the rows between and 76, 79 numbers (8051: moved by 80).
const ItemSheet& ParameterSheet805();
const ItemSheet& ParameterSheet8051();

} // namespace q40
