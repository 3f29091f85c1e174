#pragma once

namespace q40 {

namespace print {
class PrintContext;
}

// The print layouts of MMC 740-799 (741-749, 750-757, 759-765); other numbers print nothing.
void PrintDataOfMmc_740(print::PrintContext& print, int mmc);

} // namespace q40
