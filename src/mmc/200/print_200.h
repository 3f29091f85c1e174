#pragma once

namespace q40 {

namespace print {
class PrintContext;
}

// The print layouts of the tenant and station sheets, MMC 200-299. Each appends the lines of
// the MMC's sheet, read from the print grid, to the open preview document; 201, 213, 215, 216,
// 220 and numbers without a layout append nothing.
void PrintDataOfMmc_200(print::PrintContext& print, int mmc);

} // namespace q40
