/*
 * Puts the shared global variables back to fixed starting values, so that one test's state does
 * not reach the next. The fixtures call it both at set-up and at the end.
 */
#include "common/program_globals.h"
#include "core/config_file_lock.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "core/mmc_list.h"
#include "core/port_lookup.h"
#include "core/request_list.h"
#include "core/settings.h"
#include "rules/edit_state.h"
#include "rules/pick_list.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_window_host.h"

namespace q40::test {

void ResetProgramGlobals()
{
    gDbConfig.reset();
    ReleaseConfigFile();
    gCountryId = 1;
    gSystemIndex = 1;
    // Both versions are 411, the same number below which SheetHarness::openFileAt expects a
    // conversion message.
    gDbVersion = 411;
    gSystemVersion = 411;
    gLangIndex = 0;
    gUserMode = 0;
    gOnLine = false;
    gTransferMode = 0;
    gFileUploadPending = false;
    gWirelessMode = 0;
    gTreeMode = true;
    gPortBase = false;   // whole sheets open, without the partial-setting window
    gFilePath.clear();
    gMmcList.clear();
    gPortTenant.clear();
    gOpenSheetCount = 0;
    gSelectedMmc.clear();
    gSelectedPorts.clear();
    // This closes no window; the fixtures take their sheets down before they call this at the end.
    gActiveSheet = nullptr;
    gSheetChanged = false;
    gSheetSent = true;
    gOldCellText.clear();
    gEditAccepted = true;
    gPickedText.clear();
    gIpAddr.clear();
    gSiteName.clear();
}

} // namespace q40::test
