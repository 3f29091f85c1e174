#pragma once

namespace q40::print {
class PrintContext;
}

namespace q40 {

// The print layouts of MMC 701-719, 7091 and 7092: turns the print window's copy of the sheet
// into lines of the preview document. MMC 700 and 706 print nothing.
void PrintDataOfMmc_700(print::PrintContext& print, int mmc);

} // namespace q40
