#pragma once

namespace q40 {

// Installs the editing rules as the edit hooks of every sheet (sheetEditHooks): the events of
// each sheet's grdForm run the rules of its MMC. Run once at start-up; installing again
// changes nothing.
void InstallSheetEditRules();

} // namespace q40
