#include "shell/new_file_tables.h"
#include "core/open_database.h"
#include "mmcapi/mmc_registry.h"
#include <QtGlobal>

namespace q40 {

void Init_DescribedTables()
{
    // Without the groups' descriptions a new file would lack their rows without a word: a mistake
    // of the program that makes the file, which registers the groups first (InstallMmcGroups).
    if (DescribedMmcs().empty())
        qFatal("a new file is made before the MMC groups are registered");
    for (const int mmc : DescribedMmcs()) {
        if (const MmcProcs* procs = FindMmc(mmc); procs->newFile)
            procs->newFile(ConfigDatabase());
    }
}

} // namespace q40
