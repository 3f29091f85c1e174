#pragma once
#include "print/print_registry.h"
#include "sheet/group_registry.h"
#include <vector>

// The MMC groups of this build. Each group folder src/mmc/NNN defines RegisterMmcGroup_NNN()
// (in its register_NNN.cpp), which registers everything the group brings: the description of
// each of its MMCs, with the MMC's editing rules and own print layout (RegisterMmc), and the
// layout of each print group it owns (RegisterPrintLayout). Which group an MMC belongs to is
// said once, by the table of mmc_groups.cpp.
namespace q40 {

// The two groups of an MMC: the dispatch row that fills and saves it and the print group whose
// layout prints it. They differ where a number fills with one range and prints with another
// (820-829 fill with the 820s and print with the 800s).
struct MmcGroupOf {
    SheetGroup row;
    PrintGroup print;
};
MmcGroupOf GroupOfMmc(int mmc);

// Registers every dispatch row (with the procedures that run its MMCs' descriptions) and runs
// every group's registration. Registrations replace earlier ones, so running it again restores
// what a test cleared or replaced. Within the run each MMC is registered once: one registered
// twice stops a debug build; a release build says so in the log. Returns the MMCs registered
// twice.
std::vector<int> RegisterMmcGroups();
// RegisterMmcGroups once, before the first look-up of any of the registries.
void EnsureMmcGroupsRegistered();

} // namespace q40
