#pragma once

// The MMC groups of this build. Each group folder src/mmc/NNN defines RegisterMmcGroup_NNN()
// (in its register_NNN.cpp), which registers everything the group brings: its rows of the
// fill and save dispatch (RegisterSheetGroup), its MMCs (RegisterMmc), its print layouts
// (RegisterPrintLayout) and its MMCs' editing rules (RegisterMmcRules).
namespace q40 {

// Runs every group's registration. Registrations replace earlier ones, so running it again
// restores what a test cleared or replaced.
void RegisterMmcGroups();
// RegisterMmcGroups once, before the first look-up of any of the registries.
void EnsureMmcGroupsRegistered();

} // namespace q40
