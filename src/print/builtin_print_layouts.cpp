// The print layouts of the MMC groups in this build, one line per group.
#include "mmc/100/print_100.h"
#include "print/print_registry.h"

namespace q40 {

void RegisterBuiltInPrintLayouts()
{
    RegisterPrintLayout(PrintGroup::Mmc100, &PrintDataOfMmc_100);
    RegisterPrintLayout(PrintGroup::Mmc110, &PrintDataOfMmc_110);
}

} // namespace q40
