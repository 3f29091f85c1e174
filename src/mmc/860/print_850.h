#pragma once
#include "mmc/820/print_830.h"
#include <functional>
#include <variant>

namespace q40::print {
class PrintContext;
}

// The print frame of every MMC from 850 up (850-899, 8421, 8511, 902, 990, 997): each MMC that
// prints lines carries in its description (RegisterMmc, .printLayout) either a declared layout
// of the 830-849 frame's kinds (line per row, items, block, column per line;
// mmc/820/print_830.h) or a procedure of its own for what the kinds cannot say.
// PrintDataOfMmc_850 starts every MMC with an empty line and the item counter at 1; an MMC
// whose description holds no such print (855, 858, 862, 890, 8511 ...) prints nothing, so the
// document keeps its header and footer.
namespace q40::print850 {

using Procedure = std::function<void(print::PrintContext& p, int mmc)>;

// An MMC's print in this frame (its description holds it through OwnPrint).
using Print = std::variant<print830::Layout, Procedure>;

// The layout shared by the per-port SIP phone sheets (MMC 867 and 8421): per printed row
// "(" station ") ", then every column from FixedCols, whatever its width, as a 40-character item
// (title in 14, ": ", value), two to a line, the later lines of a row indented seven places.
Print SipPhonePortPrint();

} // namespace q40::print850

namespace q40 {
// A print of this frame as an MMC's description holds it (MmcProcs::printLayout).
MmcPrintLayoutPtr OwnPrint(print850::Print print);
void PrintDataOfMmc_850(print::PrintContext& p, int mmc);
} // namespace q40
