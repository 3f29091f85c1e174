// The print layouts of the MMC groups in this build: each group registers its own with the rest
// of what it brings (mmc/mmc_groups.h).
#include "mmc/mmc_groups.h"
#include "print/print_registry.h"

namespace q40 {

void RegisterBuiltInPrintLayouts()
{
    EnsureMmcGroupsRegistered();
}

} // namespace q40
