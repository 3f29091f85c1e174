#pragma once

namespace q40::print {
class PrintContext;
}

namespace q40 {

// The print layouts of MMC 500-599: turns the print window's copy of the sheet into lines of
// the preview document. MMC 509 and 516-599 print nothing.
void PrintDataOfMmc_500(print::PrintContext& print, int mmc);

} // namespace q40
