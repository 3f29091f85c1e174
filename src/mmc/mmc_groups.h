#pragma once
#include <vector>

// The MMC groups of this build. Each group folder src/mmc/NNN defines RegisterMmcGroup_NNN()
// (in its register_NNN.cpp), which registers everything the group brings: the description of
// each of its MMCs (RegisterMmc, mmcapi/mmc_registry.h) and the layout of each print group it
// owns (RegisterPrintLayout). Which group an MMC belongs to is said once, by the table of
// mmc_groups.cpp. The program registers them when it starts, before anything asks.
namespace q40 {

// Installs the group table, registers every dispatch row (with the procedures that run its
// MMCs' descriptions) and runs every group's registration. Registrations replace earlier ones,
// so running it again restores what a test cleared or replaced. Within the run each MMC is
// registered once: a number registered twice stops the program, in every build. Returns the
// MMCs registered twice (none, once it returns).
std::vector<int> RegisterMmcGroups();

} // namespace q40
