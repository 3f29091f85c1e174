#pragma once

namespace q40 {
namespace print {
class PrintContext;
}

// The print layouts of MMC 800 to 829 and 8051: the hardware and system sheets and the network
// sheets 820 to 829 (whose fill and save belong to the network group). Each reads the print
// grid; the card map also reads its ports from table 8061.
void PrintDataOfMmc_800(print::PrintContext& print, int mmc);

} // namespace q40
