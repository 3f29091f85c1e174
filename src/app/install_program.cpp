/*
 * Runs the three installers in a fixed order, MMC groups first, windows last.
 */
#include "app/install_program.h"
#include "mmc/ui/install_mmc_groups.h"
#include "sheet/install_sheets.h"
#include "shell/ui/install_windows.h"

namespace q40 {

void InstallProgram()
{
    InstallMmcGroups();
    InstallSheets();
    InstallWindows();
}

} // namespace q40
