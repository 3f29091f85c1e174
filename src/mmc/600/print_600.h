#pragma once

namespace q40::print {
class PrintContext;
}

namespace q40 {

// The print layouts of the group and zone sheets, MMC 600 to 616: one per sheet, except that
// 601 and 603, 604 and 605, 606 with 608 and 609, and 611 and 612 share theirs. MMC 602, 613 and
// every other number print nothing.
void PrintDataOfMmc_600(print::PrintContext& print, int mmc);

} // namespace q40
