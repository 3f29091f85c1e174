#pragma once

namespace q40::print {
class PrintContext;
}

namespace q40 {

// The print layouts of the trunk sheets (MMC 400-438 and 4251, which prints as 425): turns the
// print window's copy of the sheet into lines of the preview document. MMC 407, 424 and
// 439-499 print nothing; 433 prints its flag column as 314 does (PrintFlagColumn).
void PrintDataOfMmc_400(print::PrintContext& print, int mmc);

} // namespace q40
