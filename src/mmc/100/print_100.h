#pragma once

namespace q40 {

namespace print {
class PrintContext;
}

// The print layouts of the extension sheets. Each appends the lines of the MMC's sheet, read
// from the print grid, to the open preview document; a number without a layout appends
// nothing.
void PrintDataOfMmc_100(print::PrintContext& print, int mmc);   // MMC 100-109
void PrintDataOfMmc_110(print::PrintContext& print, int mmc);   // MMC 110-199

} // namespace q40
