#pragma once

namespace q40 {

// What the program does with its MMC groups when it starts, before its first window: registers
// every group (RegisterMmcGroups, mmc/mmc_groups.h) and installs the windows the groups bring
// (the number plan's duplicate-number dialog).
void InstallMmcGroups();

} // namespace q40
