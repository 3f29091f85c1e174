#pragma once
#include "mmcapi/group_of_mmc.h"

namespace q40 {

namespace print {
class PrintContext;
}

// A print layout of an MMC group (PrintDataOfMmc_100, PrintDataOfMmc_110, ...): appends the
// lines of the MMC's layout to the open document, reading the print grid through the
// context. A number the group has no layout for appends nothing.
using PrintLayout = void (*)(print::PrintContext& print, int mmc);

// The group whose layout prints an MMC (GroupOfMmc); every number reaches some group.
PrintGroup PrintGroupOf(int mmc);

// Installs (or replaces) the layout of a group. The groups of this build register theirs when
// the program starts; tests may install their own.
void RegisterPrintLayout(PrintGroup group, PrintLayout layout);
// The group's layout, or nullptr while the group has none: its MMCs then print the page
// header and footer alone.
PrintLayout FindPrintLayout(PrintGroup group);

} // namespace q40
