/*
 * Hands the lower layers two callbacks through which they reach the open sheets.
 */
#include "sheet/install_sheets.h"
#include "core/program_state.h"
#include "link/link_session.h"
#include "sheet/open_mmc_sheet.h"

namespace q40 {

void InstallSheets()
{
    SetSheetsClosing(&CloseAllSheets);
    link::SetOwedSheetsReader(&MmcsOfSheetsThatOwe);
}

} // namespace q40
